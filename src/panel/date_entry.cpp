/*
 * Ties a date text to its picker: a picker event rewrites the text.
 */
#include "panel/date_entry.h"

namespace tozaro {

DateEntry::DateEntry(Stage& stage, const Object& picker, const Object& field, QDate today)
    : picker_(stage, picker, today), field_(field) {
    picker_.setStartDate(today);
    picker_.onCalendarEvent = [this](const CalendarEvent&) { Show_Date(); };
    // setStartDate() raises no event, so the first text is written here.
    Show_Date();
}

void DateEntry::show(QDate date) const {
    field_.setText(date.toString("dd/MM/yyyy"));
}

// Cuts by position: "05/03/2024" with '-' gives "2024-03-05".
QString DateEntry::yearFirst(QChar separator) const {
    const QString text = field_.text();
    return text.mid(6, 4) + separator + text.mid(3, 2) + separator + text.left(2);
}

} // namespace tozaro
