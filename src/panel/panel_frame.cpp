/*
 * Loads the panel's scenery and switches its tabs, busy indicator and date pickers. Which tab is
 * active is not stored in a member: it is read back from the frame its button stands on, so
 * select() and isActive() must agree on the frame numbers.
 */
#include "panel/panel_frame.h"

#include <array>

namespace tozaro {
namespace {

constexpr int idle_frame = 1;
constexpr int active_frame = 3;

struct TabObjects {
    const char* button;
    const char* view;
};

// Indexed by the value of Tab, so the entries must follow the order of that enum. History and
// unclaimed share one view.
constexpr std::array<TabObjects, 5> tabs{{{"result_btn", "info_result"},
                                          {"history_btn", "info_gamehistory"},
                                          {"rules_btn", "info_rules"},
                                          {"report_btn", "info_report"},
                                          {"unclaimed_btn", "info_gamehistory"}}};

const TabObjects& objectsOf(Tab tab) {
    return tabs.at(static_cast<std::size_t>(tab));
}

} // namespace

// The date members look up their objects in scenery_, so it must be declared, and thereby built,
// before them.
PanelFrame::PanelFrame(Stage& stage, const Object& screen, const QString& name, const PanelRow& row,
                       QDate today)
    : screen_(screen),
      scenery_(stage.load(
          "screens/InfoPanel.qml",
          {{"objectName", name},
           {"accent", screen.get("accent")},
           {"rules", QVariantMap{{QString::number(row.rules_page), row.rule_figures}}}})),
      result_day(stage, (*this)["info_result.rsltCalendar"], (*this)["info_result.select_date"],
                 today),
      history_days(stage, (*this)["info_gamehistory"], today),
      report_days(stage, (*this)["info_report"], today) {}

void PanelFrame::setVisible(bool visible) const {
    scenery_.root().setVisible(visible);
    screen_.set("covered", visible);
}

Object PanelFrame::button(Tab tab) const {
    return (*this)[objectsOf(tab).button];
}

bool PanelFrame::isActive(Tab tab) const {
    return button(tab).frame() == active_frame;
}

void PanelFrame::select(Tab tab) {
    const TabObjects& chosen = objectsOf(tab);
    // Buttons are matched by table entry but views by name. With history chosen, the unclaimed
    // entry names the same view; matching that by entry too would hide the view again at the end
    // of the loop.
    for (const TabObjects& each : tabs) {
        (*this)[each.button].gotoAndStop(&each == &chosen ? active_frame : idle_frame);
        (*this)[each.view].setVisible(std::string_view(each.view) == chosen.view);
    }
    removeCalendars_fn();
}

// Takes the boxes away without changing a date, and does nothing for a picker that was not opened.
void PanelFrame::removeCalendars_fn() {
    for (DateEntry* entry :
         {&result_day, &history_days.from, &history_days.to, &report_days.from, &report_days.to})
        entry->RemoveCalendar();
}

void PanelFrame::setBusy(bool busy) const {
    const Object loader = (*this)["loader_mc"];
    if (busy)
        loader.showAndPlay();
    else
        loader.hideAndRewind();
}

} // namespace tozaro
