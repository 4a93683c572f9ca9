/*
 * Tests picking a date at three levels: the month's grid alone, the picker drawn on a stage, and
 * the dates that the panel's requests carry. A grid has 42 cells, six weeks that begin on Sunday,
 * and is given its today, so the real clock plays no part. The picker test is one continuous visit
 * in which each step starts from the state the last one left, and the events it gathers are
 * compared near the end. The panel tests read the dates out of the requests that the server
 * received.
 */
#include "panel/datepicker/date_range_picker.h"
#include "panel/panel_rig.h"

#include <QQuickWindow>

namespace tozaro::test {
namespace {

using testing::ElementsAre;

TEST(Calendar, PutsAMonthsDaysUnderTheirWeekdays) {
    struct Case {
        QDate day;
        const char* title;
        int first_cell;
        int length;
    };
    // The third member is the column of the 1st, with Sunday as 0. March 2025 starts on a
    // Saturday, so its 31 days fill cells 6 to 36 and reach the sixth row. The year 2100 is no
    // leap year, so its February has 28 days.
    for (const Case& month :
         {Case{{2025, 3, 9}, "March 2025", 6, 31}, Case{{2024, 2, 1}, "February 2024", 4, 29},
          Case{{2100, 2, 28}, "February 2100", 1, 28}, Case{{2026, 3, 5}, "March 2026", 0, 31}}) {
        Calendar calendar(QDate(2023, 6, 1));
        calendar.setSelectedDate(month.day);
        EXPECT_EQ(calendar.title(), month.title);
        for (int index = 0; index < 42; ++index) {
            const int day = index - month.first_cell + 1;
            EXPECT_EQ(calendar.cell(index).day, day >= 1 && day <= month.length ? day : 0)
                << month.title;
        }
    }
}

TEST(Calendar, MarksTheSelectionTodayAndTheDaysBetween) {
    Calendar calendar(QDate(2026, 3, 20));
    // March 2026 starts on a Sunday, so cell 4 is the 5th and cell 31 is the first blank after the
    // month.
    ASSERT_TRUE(calendar.selectCell(4));
    for (int day = 1; day <= 31; ++day) {
        const Cell cell = calendar.cell(day - 1);
        EXPECT_EQ(cell.hitted, day == 5);
        // The range leaves out the selected day but takes in today.
        EXPECT_EQ(cell.range, day >= 6 && day <= 20);
        EXPECT_EQ(cell.today, day == 20);
    }
    EXPECT_FALSE(calendar.selectCell(4)) << "the selection itself";
    EXPECT_FALSE(calendar.selectCell(31)) << "a blank";
}

TEST(Calendar, StepsWholeMonthsFromALongMonthsLastDay) {
    Calendar calendar(QDate(2026, 1, 31));
    // A step from 31 January must land in February, though it has no 31st, and must not spill over
    // into March. 1 February 2026 is a Sunday, so cell 9 is the 10th.
    calendar.stepMonth(1);
    ASSERT_TRUE(calendar.selectCell(9));
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 2, 10));
    calendar.stepMonth(-2);
    EXPECT_EQ(calendar.title(), "December 2025");
}

TEST(DateRangePicker, ReportsTapsAndApplyAndClosesBackToTheCommittedDay) {
    Terminal t;
    t.start();
    const Scenery placed =
        t.root().stage.load("parts/panel/DateRangePicker.qml", {{"x", 100}, {"y", 400}});
    DateRangePicker picker(t.root().stage, placed.root(), QDate(2026, 3, 5));
    QStringList heard;
    picker.onCalendarEvent = [&heard](const CalendarEvent& event) {
        heard += (event.type == CalendarEvent::Type::APPLY ? "apply " : "tap ") +
                 event.selected.toString("d/M");
    };
    picker.onClose = [&heard] { heard += "close"; };

    t.tap("icon");
    EXPECT_EQ(t.bounds("c_holder"), QRectF(100, 450, 204, 258));
    // The box is drawn at 1.2 times its own measures.
    EXPECT_EQ(t.bounds("cell_0"), QRectF(100 + 1.2 * 9, 450 + 1.2 * 47, 24, 24));
    // Cell 41 is in the last column and row, six cells across and five down from the first: 126 /
    // 6 and 105 / 5 both give a pitch of 21.
    EXPECT_EQ(t.bounds("cell_41").topLeft(),
              t.bounds("cell_0").topLeft() + 1.2 * QPointF(126, 105));
    const QRectF close = t.bounds("c_holder.close");
    const QRectF apply = t.bounds("c_holder.apply");
    EXPECT_EQ(close.topLeft(), QPointF(100 + 1.2 * 20, 450 + 1.2 * 184));
    EXPECT_EQ(apply, QRectF(close.right() + 1.2 * 17, close.top(), 96, 1.2 * 23));
    // The second tap falls on the day already selected and reports nothing, so "tap 12/3" is heard
    // once.
    t.tap("cell_11", 2);
    t.tap("cell_13");
    t.tap("c_holder.apply");
    EXPECT_FALSE(t.root().stage.root().find("c_holder"));
    EXPECT_EQ(t.text("startField"), "14/3/2026");

    picker.Dir = "UP";
    picker.dateFormat = "Y/M/x";
    t.tap("icon");
    // Opening upwards, the box of height 258 runs from 140 to 398 and ends 2 above the picker's
    // top at 400.
    EXPECT_EQ(t.bounds("c_holder").topLeft(), QPointF(100, 140));
    t.tap("header.prev");
    t.tap("cell_2");
    t.tap("icon", 2);
    EXPECT_EQ(picker.startDate(), QDate(2026, 2, 3)) << "the icon only hides the box";
    t.tap("c_holder.close");
    // A null date must not blank the field. The picker stands at 14 March, the last day applied,
    // and not at the 3 February that was only tapped. The field is written in the new format,
    // whose unknown letter x is kept as it is.
    picker.setStartDate({});
    EXPECT_EQ(picker.startDate(), QDate(2026, 3, 14));
    EXPECT_EQ(t.text("startField"), "2026/3/x");
    // Apply puts the box away without a "close", and so does the icon. Only the close button
    // reports one.
    EXPECT_THAT(heard, ElementsAre("tap 12/3", "tap 14/3", "apply 14/3", "tap 3/2", "close"));

    t.tap("icon");
    t.moveTo("cell_1");
    EXPECT_EQ(t.text("header.t"), "March 2026");
    EXPECT_EQ(t.window().cursor().shape(), Qt::PointingHandCursor);
}

TEST(PanelDates, RequestsReadTheFieldWhateverThePickerHolds) {
    PanelRig p("card12");
    p.open();
    p.tap("info_gamehistory.rprtFrmCalendar.icon");
    p.tapDay("info_gamehistory", 2);
    // Closing without apply does not take the tapped day out of the field, and the request must
    // use what the field shows. The second picker is left open on purpose: viewing has to remove
    // its box.
    p.tap("info_gamehistory.c_holder.close");
    p.tap("info_gamehistory.rprtToCalendar.icon");
    p.tapDay("info_gamehistory", 25);
    EXPECT_EQ(p["info_gamehistory.fromDate"].text(), "02/03/2026");

    p.tap("info_gamehistory.btn_view");
    EXPECT_EQ(p.t.server.last("player_datas")["date_from"], "2026-03-02");
    EXPECT_EQ(p.t.server.last("player_datas")["date_to"], "2026-03-25");
    EXPECT_FALSE(p["info_gamehistory"].find("c_holder"));
}

TEST(PanelDates, AfterMidnightOnlyRoulettesHistoryAndTheResultsFollowTheClock) {
    // Midnight passes between the rig's start at 23:59 and these requests. The results ask for the
    // new day in both games and the report still ends on the old one, while the history moves on
    // only for "amr".
    for (const auto& [prefix, history_day] :
         {std::pair{"card12", "2026-03-05"}, {"amr", "2026-03-06"}}) {
        PanelRig p("mono", {.start = {QDate(2026, 3, 5), QTime(23, 59)}});
        p.t.wait(1s);
        p.moveTo(prefix);
        p.open();
        p.tap("result_btn");
        p.tap("report_btn");
        EXPECT_EQ(p.t.server.last("player_datas")["date_from"], history_day);
        EXPECT_EQ(p.t.server.last("winning_pos")["date"], "2026/03/06");
        EXPECT_EQ(p.t.server.last("accounts_datas")["date_to"], "2026-03-05");
    }
}

} // namespace
} // namespace tozaro::test
