#pragma once

#include <QString>

#include <memory>

class QQuickItem;

namespace tozaro {

/// The box of a Qt Quick Text, at the smallest size that its text may shrink to.
///
/// A text from the server may be of any length, and a Text lays out all that it holds, once for
/// each size that it tries while it shrinks: a megabyte took it seconds. Cut to what the box can
/// show, a text costs no more than its box.
class TextBox {
public:
    explicit TextBox(const QQuickItem& label);
    ~TextBox();
    TextBox(TextBox&&) noexcept;
    TextBox& operator=(TextBox&&) noexcept;

    /// `text` as far as the box can show it and one line more, with an ellipsis where it is cut;
    /// all of it when it may fit. The label elides what it cannot show, so it looks the same.
    [[nodiscard]] QString fitting(const QString& text) const;

private:
    struct Measures;

    /// Read from the label when a text first needs them; most texts are too short to.
    const Measures& measures() const;

    const QQuickItem* label_;
    mutable std::unique_ptr<Measures> measures_;
};

} // namespace tozaro
