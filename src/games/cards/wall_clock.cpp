/*
 * Once a second, splits the scheduler's date and time into padded texts in the shared
 * `sfs_global_`, then joins those texts into the two fields on the screen. The timer's handle is
 * kept in `sfs_global_` too, not in the clock.
 */
#include "games/cards/wall_clock.h"

namespace tozaro::cards {

WallClock::WallClock(const Object& screen, const CardRow& row, Scheduler& scheduler,
                     global& sfs_global)
    : scheduler_(scheduler), sfs_global_(sfs_global),
      current_date_(screen[row.own("_current_date")]),
      current_time_(screen[row.own("_current_time")]) {
    updateTime();
    sfs_global.myTimer = scheduler.every(1s, [this] { updateTime(); });
}

// The timer's callback holds `this`, and its handle would outlast the clock in `sfs_global_`, so
// it is reset here.
WallClock::~WallClock() {
    sfs_global_.myTimer.reset();
}

void WallClock::updateTime() {
    constexpr int noon = 12;
    // Read once, so that date and time belong to the same instant even around midnight.
    sfs_global_.myDate = scheduler_.dateTime();
    const QDate date = sfs_global_.myDate.date();
    const QTime time = sfs_global_.myDate.time();
    // The hour after midnight reads 00, and the one after noon 12.
    sfs_global_.myHour = padded(time.hour() > noon ? time.hour() - noon : time.hour(), 2);
    sfs_global_.ap_pm = time.hour() >= noon ? "PM" : "AM";
    sfs_global_.myMinute = padded(time.minute(), 2);
    sfs_global_.mySeconds = padded(time.second(), 2);
    sfs_global_.myDay = padded(date.day(), 2);
    sfs_global_.myMonth = padded(date.month(), 2);
    sfs_global_.myYear = QString::number(date.year());
    updateClock();
}

void WallClock::updateClock() const {
    const global& now = sfs_global_;
    current_date_.setText(now.myDay + '-' + now.myMonth + '-' + now.myYear);
    current_time_.setText(now.myHour + ':' + now.myMinute + ':' + now.mySeconds + ' ' + now.ap_pm);
}

} // namespace tozaro::cards
