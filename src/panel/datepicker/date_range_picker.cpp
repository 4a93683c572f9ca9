/*
 * Lets a day be chosen in a box that opens at an icon. A tap changes the calendar's selection at
 * once, Apply commits it, and Close returns to the last committed date. The hidden date text and,
 * once the box exists, its cells are rewritten from the calendar after a change of selection.
 */
#include "panel/datepicker/date_range_picker.h"

namespace tozaro {
namespace {

constexpr QPointF below_icon{0, 50};
constexpr QPointF above_icon{0, -260};

} // namespace

DateRangePicker::DateRangePicker(Stage& stage, const Object& placed, QDate today)
    : stage_(stage), placed_(placed), calendar1_(today) {
    hooks_ += placed_["icon"].on(Event::click, [this] { toggle(); });
}

// Commits as well, so a later Close comes back to this date. It raises no event; a caller that
// shows the date elsewhere must update that itself.
void DateRangePicker::setStartDate(QDate date) {
    if (date.isNull())
        return;
    calendar1_.setSelectedDate(date);
    calendar1_.apply();
    writeDateText();
    updateDate();
}

void DateRangePicker::RemoveCalendar() {
    if (c_holder_)
        c_holder_->root().takeOut();
}

void DateRangePicker::toggle() {
    if (isOpen()) {
        RemoveCalendar();
        return;
    }
    if (!c_holder_)
        makeBox();
    // Position and Dir are read at each opening, so Dir may be set after construction.
    c_holder_->root().setPosition(placed_.position() + (Dir == "DOWN" ? below_icon : above_icon));
    c_holder_->root().placeIn(placed_.holder());
}

void DateRangePicker::makeBox() {
    const Object& box = c_holder_.emplace(stage_.load("parts/panel/CalendarBox.qml")).root();
    cells_ = box["calendar1"].numbered("cell_", Calendar::cell_count);
    for (int index = 0; index < Calendar::cell_count; ++index)
        hooks_ += cells_[index].on(Event::click, [this, index] { tapCell(index); });
    hooks_ += box["prev"].on(Event::click, [this] { stepMonth(-1); });
    hooks_ += box["next"].on(Event::click, [this] { stepMonth(1); });
    hooks_ += box["apply"].on(Event::click, [this] { apply(); });
    hooks_ += box["close"].on(Event::click, [this] { close(); });
    // Until the box exists updateDate() returns early, so the new cells have to be filled here.
    updateDate();
}

void DateRangePicker::tapCell(int index) {
    if (!calendar1_.selectCell(index))
        return;
    updateDate();
    writeDateText();
    // Comes last, so that a handler finds the calendar, the cells and the text already changed.
    onCalendarEvent({CalendarEvent::Type::DATE_RANGE_CHANGE, startDate()});
}

void DateRangePicker::stepMonth(int months) {
    calendar1_.stepMonth(months);
    updateDate();
}

void DateRangePicker::apply() {
    calendar1_.apply();
    RemoveCalendar();
    onCalendarEvent({CalendarEvent::Type::APPLY, startDate()});
}

// Undoes the taps since the last commit and shows the committed date's month again. Listeners get
// onClose and no CalendarEvent.
void DateRangePicker::close() {
    setStartDate(calendar1_.backbupDate());
    RemoveCalendar();
    onClose();
}

// Replaces the parts that are exactly D, M or Y and keeps others as they are. Numbers get no
// leading zeros: 5 March 2024 gives "5/3/2024".
void DateRangePicker::writeDateText() const {
    const QDate date = startDate();
    const QMap<QString, int> numbers{{"D", date.day()}, {"M", date.month()}, {"Y", date.year()}};
    QStringList parts = dateFormat.split('/');
    for (QString& part : parts) {
        if (numbers.contains(part))
            part = QString::number(numbers[part]);
    }
    placed_["startField"].setText(parts.join('/'));
}

void DateRangePicker::updateDate() const {
    if (!c_holder_)
        return;
    c_holder_->root()["header.t"].setText(calendar1_.title());
    for (int index = 0; index < Calendar::cell_count; ++index) {
        const Cell cell = calendar1_.cell(index);
        cells_[index].set("day", cell.day);
        cells_[index].set("today", cell.today);
        cells_[index].set("hitted", cell.hitted);
        cells_[index].set("range", cell.range);
    }
}

} // namespace tozaro
