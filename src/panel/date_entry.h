#pragma once

#include "panel/datepicker/date_range_picker.h"

namespace tozaro {

/// A date text of the panel, DD/MM/YYYY, with the picker that writes it. Requests read the text,
/// which need not be the picker's selection.
class DateEntry {
public:
    DateEntry(Stage& stage, const Object& picker, const Object& field, QDate today);

    /// Writes the text and leaves the picker as it is.
    void show(QDate date) const;
    [[nodiscard]] bool isEmpty() const { return field_.text().isEmpty(); }
    /// The text as the server takes it: year, month and day with `separator` between them.
    [[nodiscard]] QString yearFirst(QChar separator) const;
    void RemoveCalendar() { picker_.RemoveCalendar(); }

private:
    void Show_Date() const { show(picker_.startDate()); }

    DateRangePicker picker_;
    Object field_;
};

/// The two days of the ticket history or of the account report.
struct DateSpan {
    DateSpan(Stage& stage, const Object& view, QDate today)
        : from(stage, view["rprtFrmCalendar"], view["fromDate"], today),
          to(stage, view["rprtToCalendar"], view["toDate"], today) {}

    void show(QDate date) const {
        from.show(date);
        to.show(date);
    }

    DateEntry from;
    DateEntry to;
};

} // namespace tozaro
