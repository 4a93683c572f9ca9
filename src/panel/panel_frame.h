#pragma once

#include "panel/date_entry.h"
#include "panel/panel_row.h"

namespace tozaro {

enum class Tab { result, history, rules, report, unclaimed };

/// The panel's objects, and what its views share: tabs, busy indicator and date pickers.
class PanelFrame {
public:
    /// Lays a hidden panel over the game's `screen`, with `today` in all its date fields and the
    /// figures of the game's rules page.
    PanelFrame(Stage& stage, const Object& screen, const QString& name, const PanelRow& row,
               QDate today);

    Object operator[](const QString& path) const { return scenery_.root()[path]; }
    /// The screen learns of it too, so that its banner can show where the panel leaves room.
    void setVisible(bool visible) const;

    [[nodiscard]] Object button(Tab tab) const;
    [[nodiscard]] bool isActive(Tab tab) const;
    /// Shows the tab's view alone, with no picker open.
    void select(Tab tab);
    void removeCalendars_fn();
    void setBusy(bool busy) const;

private:
    Object screen_;
    Scenery scenery_;

public:
    DateEntry result_day;
    DateSpan history_days;
    DateSpan report_days;
};

} // namespace tozaro
