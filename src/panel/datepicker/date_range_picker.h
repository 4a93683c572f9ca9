#pragma once

#include "panel/datepicker/calendar.h"
#include "scene/stage.h"

namespace tozaro {

struct CalendarEvent {
    enum class Type { DATE_RANGE_CHANGE, APPLY };

    Type type;
    QDate selected;
};

/// A calendar icon whose tap opens a box with a month grid, Close and Apply.
class DateRangePicker {
public:
    DateRangePicker(Stage& stage, const Object& placed, QDate today);
    DateRangePicker(const DateRangePicker&) = delete;
    DateRangePicker& operator=(const DateRangePicker&) = delete;

    [[nodiscard]] QDate startDate() const { return calendar1_.selectedDate(); }
    /// Selects and commits the date. A null date is ignored.
    void setStartDate(QDate date);
    /// Hides the box and changes nothing else.
    void RemoveCalendar();

    /// The layout of the picker's own, hidden, date text: D, M and Y between slashes.
    QString dateFormat = "D/M/Y";
    /// The box opens below the icon for "DOWN", and above it for anything else.
    QString Dir = "DOWN";
    std::function<void(const CalendarEvent&)> onCalendarEvent = [](const CalendarEvent&) {};
    Task onClose = [] {};

private:
    [[nodiscard]] bool isOpen() const { return c_holder_ && c_holder_->root().holder(); }
    void toggle();
    void makeBox();
    void tapCell(int index);
    void stepMonth(int months);
    void apply();
    void close();
    void writeDateText() const;
    void updateDate() const;

    Stage& stage_;
    Object placed_;
    Calendar calendar1_;
    /// Made when first opened: most pickers never are.
    std::optional<Scenery> c_holder_;
    std::vector<Object> cells_;
    Handles hooks_;
};

} // namespace tozaro
