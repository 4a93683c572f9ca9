/*
 * Computes a month grid from dates alone: a cell's index becomes a date, and its marks come from
 * comparing that date with the selection and today.
 */
#include "panel/datepicker/calendar.h"

#include <QLocale>

namespace tozaro {

Calendar::Calendar(QDate today) : today_(today), backbup_date_(today) {
    setSelectedDate(today);
}

void Calendar::setSelectedDate(QDate date) {
    selected_date_ = date;
    loc_date_ = QDate(date.year(), date.month(), 1);
}

bool Calendar::selectCell(int index) {
    const Cell tapped = cell(index);
    if (tapped.day == 0 || tapped.hitted)
        return false;
    selected_date_ = dateOf(index);
    return true;
}

QString Calendar::title() const {
    return QLocale::c().toString(loc_date_, "MMMM yyyy");
}

Cell Calendar::cell(int index) const {
    const QDate date = dateOf(index);
    if (date.month() != loc_date_.month())
        return {};
    return {.day = date.day(),
            .today = date == today_,
            .hitted = date == selected_date_,
            .range = date > selected_date_ && date <= today_};
}

// dayOfWeek() is 7 for Sunday, which the remainder turns into no leading blanks. March 2024 starts
// on a Friday, so index 5 is the 1st and index 4 is a blank.
QDate Calendar::dateOf(int index) const {
    const int leading_blanks = loc_date_.dayOfWeek() % Qt::Sunday;
    return loc_date_.addDays(index - leading_blanks);
}

} // namespace tozaro
