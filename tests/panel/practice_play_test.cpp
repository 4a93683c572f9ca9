/*
 * Plays whole rounds against the practice server and compares what the panel shows with what the
 * server holds. The parameterised tests run once for each known game and follow tickets from
 * purchase through draw, claim, cancel and report. The others take one game each and look at long
 * lists, paging and the look of the tabs. Tickets come from real taps and the server's own draws,
 * so the order of purchases decides which row a ticket has.
 */
#include "panel/panel_rig.h"

namespace tozaro::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class PanelOfEachGame : public testing::TestWithParam<KnownGame> {
protected:
    int staked() { return static_cast<int>(p.t.root().sfs_global.total_bet.toDouble()); }

    PanelRig p{GetParam()};
    // Bound to a member of `p`, so it has to stay declared after it.
    Terminal& t = p.t;
};

TEST_P(PanelOfEachGame, ClaimsAndCancelsLeaveTheServersBalanceLessTheBoard) {
    // Turns auto-claim off, so that the wins wait on the server for the three ways of claiming
    // below.
    t.tap(p.game.prefix + "_autoclaim_enable_btn");
    // Three equal stakes on the same spot win the same amount. One is claimed by its typed code,
    // one from the list and the last by claiming all.
    const QString typed = p.buy();
    const QString picked = p.buy();
    const QString rest = p.buy();
    EXPECT_EQ(p.balance(), p.serverBalance());
    p.playOutDraw(p.game.winner);
    EXPECT_EQ(p.balance(), p.serverBalance()) << "with auto-claim off the server keeps the win";
    const QString unwanted = p.buy();
    p.stake();
    // One tap's worth of stakes, the same as the price of each ticket bought above. It stays on
    // the board to the end, so the screen shows the server's balance less this.
    const int on_board = staked();
    ASSERT_GT(on_board, 0);
    EXPECT_EQ(p.balance(), p.serverBalance(on_board));
    const double win = t.server.casino.tickets().front().win;
    // Taken after `unwanted` was paid for and before any claim, so each later balance is this plus
    // the wins claimed so far, less the board.
    const double start = t.server.casino.balance();
    ASSERT_GT(win, 0);

    t.type(p.game.prefix + "_claim_txt", typed);
    t.tap(p.game.prefix + "_claim_btn");
    EXPECT_EQ(t.text(p.game.prefix + "_claim_txt"), "");
    EXPECT_EQ(p.balance(), QString::number(start + win - on_board, 'f', 2));

    p.open();
    p.tap("unclaimed_btn");
    ASSERT_THAT(p.tickets({"txt_ticket_id"}), ElementsAre(rest, picked));
    // The newest ticket comes first, so row 0 is `rest` and row 1 is `picked`.
    p.select(1);
    p.tap("btn_details");
    ASSERT_EQ(p.details().size(), 1);
    EXPECT_THAT(p.details()[0].toStdString(), EndsWith("|" + plainNumber(win).toStdString()));
    p.tap("betdetails_window.close_btn");
    p.tap("btn_claim");
    EXPECT_EQ(p.balance(), QString::number(start + 2 * win - on_board, 'f', 2));
    EXPECT_THAT(p.tickets({"txt_ticket_id"}), ElementsAre(rest));

    p.tap("btn_allClaim");
    EXPECT_EQ(p.balance(), QString::number(start + 3 * win - on_board, 'f', 2));

    p.tap("history_btn");
    p.select(0);
    p.tap("btn_cancel");
    EXPECT_EQ(p.tickets({"txt_ticket_id", "txt_status"}).value(0), unwanted + "|CANCELLED");
    // The refund equals the stake on the board and the two cancel out. With a start of 100, wins
    // of 20 and a stake of 2, the screen goes from 100 + 60 - 2 = 158 to 160, while the server
    // holds 162.
    EXPECT_EQ(p.balance(), QString::number(start + 3 * win, 'f', 2));
    EXPECT_EQ(p.balance(), p.serverBalance(on_board));
    EXPECT_EQ(staked(), on_board);

    ASSERT_EQ(t.printer.claims.size(), 2) << "claim all prints nothing";
    EXPECT_EQ(t.printer.claims[1].game_label, p.game.label);
    EXPECT_EQ(t.printer.claims[1].coupon_code, picked);
    EXPECT_EQ(t.printer.claims[1].win_amount.toDouble(), win);
    ASSERT_EQ(t.printer.cancels.size(), 1);
    EXPECT_EQ(t.printer.cancels[0].coupon_code, unwanted);

    p.tap("report_btn");
    // Four tickets were bought and one was cancelled, so three count as played; the end figure is
    // the play less the claims.
    EXPECT_EQ(p["datas.txt_play"].text().toDouble(), 3 * on_board);
    EXPECT_EQ(p["datas.txt_claim"].text().toDouble(), 3 * win);
    EXPECT_EQ(p["datas.txt_end"].text().toDouble(), 3 * on_board - 3 * win);
    p.tap("btn_print");
    ASSERT_EQ(t.printer.reports.size(), 1);
    EXPECT_EQ(t.printer.reports[0].game_label, p.game.report_label);
}

TEST_P(PanelOfEachGame, ShowsItsOwnRules) {
    p.open();
    p.tap("rules_btn");
    EXPECT_EQ(p["info_rules.rules"].frame(), p.game.rules_page);
    EXPECT_TRUE(p["info_rules.scroll_bar"].visible()) << "the page has no text";
    t.screenshot("panel_rules_" + p.game.prefix);
}

// The prefix becomes part of the test's name, so it has to be unique and made only of characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Games, PanelOfEachGame, testing::ValuesIn(knownGames()),
                         [](const auto& each) { return each.param.prefix.toStdString(); });

TEST(PanelInPlay, TurnsToTheSecondPageOfSixtyTickets) {
    PanelRig p("mono");
    QStringList codes;
    for (int count = 0; count < 60; ++count)
        codes.prepend(p.buy());
    p.open();
    EXPECT_FALSE(p["btn_prev"].lit());
    p.scrollToEnd("info_gamehistory");
    // A point just above the pane's foot, which after the scroll lies on the last row of the page.
    // A page holds 50 tickets: the first ends at codes[49] and the second starts at codes[50].
    p.t.tapAt(p.t.bounds(p.game.panel + ".info_gamehistory.scrlpane").bottomLeft() +
              QPointF(80, -20));
    EXPECT_EQ(p.t.root().sfs_global.selected_Coupon.value().Id, codes[49]);

    p.tap("btn_next");
    EXPECT_EQ(p["page_num"].text(), "2");
    EXPECT_EQ(p.tickets({"txt_ticket_id"}).value(0), codes[50]);
    EXPECT_FALSE(p["btn_next"].lit());
    p.tap("btn_prev");
    EXPECT_EQ(p.tickets({"txt_ticket_id"}).value(0), codes[0]);
}

TEST(PanelInPlay, ListsYesterdaysResultsDownToTheLast) {
    PanelRig p("mono");
    p.open();
    p.tap("result_btn");
    p.tap("rsltCalendar.icon");
    p.tapDay("info_result", 4);
    p.tap("info_result.apply");
    p.tap("info_result.btn_view");
    EXPECT_EQ(p.t.server.last("winning_pos")["date"], "2026/03/04");
    EXPECT_LT(p.rows("info_result").size(), 20) << "only the rows in view are made";

    const QPointF middle = p.t.bounds(p.game.panel + ".info_result.scrlpane").center();
    p.t.hand.down(middle);
    // Moves up 200 in ten steps and draws after each, so that the list sees a drag and not one
    // jump.
    for (int step = 1; step <= 10; ++step) {
        p.t.hand.moveTo(middle - QPointF(0, 20 * step));
        p.t.draw();
    }
    p.t.release();
    // A row's y is its place in the whole list and does not change with scrolling. A first row
    // above 0 therefore means that the row at 0 is no longer among those made.
    EXPECT_GT(p.rows("info_result").front().position().y(), 0) << "a finger drags the list";

    p.scrollToEnd("info_result");
    const QRectF pane = p.t.bounds(p.game.panel + ".info_result.scrlpane");
    const Object last = p.rows("info_result").back();
    // Rows are 53 apart, so the last of 1440 results has index 1439 and stands at 76267.
    EXPECT_EQ(last.position().y(), 53 * 1439);
    EXPECT_EQ(last.boundsIn(p.t.root().stage.root()).bottom(), pane.bottom());
}

TEST(PanelInPlay, ListsEveryStakeOfAFullThreeDigitTicket) {
    PanelRig p("triple");
    const auto stakeGrid = [&p](const QString& grid) {
        // A tap on a row heading stakes the ten numbers of that row, so one grid takes ten taps
        // for a hundred stakes.
        for (int row = 0; row < 10; ++row)
            p.t.tap(grid + ".tripple_row_" + QString::number(row));
    };
    stakeGrid("double_window");
    for (int digit = 0; digit < 10; ++digit) {
        p.t.tap("single_" + QString::number(digit));
        p.t.tap("tripple_select_" + QString::number(digit));
        stakeGrid("tripple_window_" + QString::number(digit));
    }
    p.t.tap(p.game.bet_btn);
    // 10 singles, 100 doubles and 10 windows of 100 triples, at 1 each.
    ASSERT_EQ(p.t.server.casino.tickets().back().total, 1110);

    p.open();
    p.select(0);
    p.tap("btn_details");
    EXPECT_EQ(p.details().value(0), "Singles : 0|1|");
    p.scrollToEnd("betdetails_window");
    EXPECT_EQ(p.details().back(), "Triples : 999|1|");
    // One row for each stake, 50 apart: the last of 1110 has index 1109 and stands at 55450.
    EXPECT_EQ(p.rows("betdetails_window").back().position().y(), 50 * 1109);
}

TEST(PanelInPlay, DrawsEveryTab) {
    // A long name and a large balance show whether the texts still fit in the screenshots.
    PanelRig p("double", {.casino = {.player = "a_name_of_24_characters_", .balance = 9999999.99}});
    p.buy();
    p.t.tap("double_autoclaim_enable_btn");
    for (const char* spot :
         {"Bsingle_4", "Bsingle_1", "Asingle_2", "point_47", "point_3", "point_80"})
        p.t.tap(spot);
    p.buy();
    p.t.tap("point_12");
    p.t.tap(p.game.bet_btn);
    p.playOutDraw(47);
    p.buy();
    p.buy();
    p.open();
    p.select(0);
    p.tap("btn_cancel");
    // Five tickets are listed, newest first, and the cancelled one keeps row 0. Row 1 is the other
    // late purchase, row 2 the one on point_12, and row 3 the one with many stakes, point_47 among
    // them, which the draw of 47 hits.
    p.select(3);
    p.t.screenshot("panel_history");
    p.tap("btn_details");
    p.t.screenshot("panel_details");
    p.tap("unclaimed_btn");
    p.tap("info_gamehistory.rprtFrmCalendar.icon");
    p.tapDay("info_gamehistory", 2);
    p.t.screenshot("panel_unclaimed_picker");
    p.tap("result_btn");
    p.t.screenshot("panel_results");
    p.tap("report_btn");
    p.t.screenshot("panel_report");
    EXPECT_EQ(p["datas.txt_name"].text(), "a_name_of_24_characters_");
}

} // namespace
} // namespace tozaro::test
