#pragma once

#include "scene/scroll_pane.h"
#include "shell/root.h"

namespace tozaro {

/// A list of the panel. The art makes only the rows that are in view, from the texts given here,
/// and each of its cells holds no more of its text than it can show (`FittedText`).
class RowList {
public:
    RowList(const Object& view, Root& root);

    /// Each row is a map from the names of its cells to what they show.
    void show(const QVariantList& rows) const;
    void clear() const { show({}); }
    void markSelected(int index) const { list_.set("selected", index); }
    /// The rows come and go, so the list as a whole takes the click.
    Handle onRowClicked(std::function<void(int index)> handler) const;

private:
    Object list_;
    ScrollPane pane_;
};

} // namespace tozaro
