#pragma once

#include <QDate>
#include <QString>

namespace tozaro {

/// One of the places of a month grid.
struct Cell {
    /// 0 for a blank.
    int day = 0;
    bool today = false;
    /// It is the selection.
    bool hitted = false;
    /// It lies after the selection, up to and including today.
    bool range = false;
};

/// A month grid with one selected day. Weeks run from Sunday to Saturday.
class Calendar {
public:
    static constexpr int cell_count = 42;

    /// `today` stays marked as such, also after midnight.
    explicit Calendar(QDate today);

    [[nodiscard]] QDate selectedDate() const { return selected_date_; }
    /// Also shows the date's month.
    void setSelectedDate(QDate date);
    /// The committed date.
    [[nodiscard]] QDate backbupDate() const { return backbup_date_; }
    void apply() { backbup_date_ = selected_date_; }

    void stepMonth(int months) { loc_date_ = loc_date_.addMonths(months); }
    /// False, and nothing changes, for a blank and for the selection itself.
    bool selectCell(int index);

    /// "March 2024"
    [[nodiscard]] QString title() const;
    [[nodiscard]] Cell cell(int index) const;

private:
    [[nodiscard]] QDate dateOf(int index) const;

    QDate today_;
    QDate selected_date_;
    QDate backbup_date_;
    /// The first day of the shown month.
    QDate loc_date_;
};

} // namespace tozaro
