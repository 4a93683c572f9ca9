/*
 * Checks the info panel's frame through its controls: which view a tab shows, which presses the
 * panel stops, what closing it keeps and what still works during a purchase. Each test builds its
 * own PanelRig, which enters the named game, then taps controls and reads frames, visibility,
 * session values or sent requests. Where a test needs a fixed ticket or a slow answer, the reply
 * is scripted before the tap that asks for it.
 */
#include "panel/panel_rig.h"

namespace tozaro::test {
namespace {

TEST(PanelFrame, EachTabShowsItsViewAlone) {
    PanelRig p("card12");
    EXPECT_FALSE(p.isOpen());
    p.open();
    EXPECT_EQ(p["history_btn"].frame(), 3);
    const QMap<QString, QString> views{{"result_btn", "info_result"},
                                       {"history_btn", "info_gamehistory"},
                                       {"rules_btn", "info_rules"},
                                       {"report_btn", "info_report"},
                                       {"unclaimed_btn", "info_gamehistory"}};
    // Two tabs share info_gamehistory, so visibility is compared by view and not by tab. With
    // unclaimed_btn chosen, history_btn is at frame 1 although its view is visible.
    for (const QString& chosen : views.keys()) {
        p.tap(chosen);
        for (const QString& tab : views.keys()) {
            EXPECT_EQ(p[tab].frame(), tab == chosen ? 3 : 1);
            EXPECT_EQ(p[views[tab]].visible(), views[tab] == views[chosen]);
        }
    }
}

TEST(PanelFrame, NoPressReachesTheBoardUnderIt) {
    PanelRig p("card12");
    p.open();
    p.tap("rules_btn");
    p.t.tapAt(p.t.bounds(p.game.spot).center());
    EXPECT_EQ(p.t.root().sfs_global.total_bet, 0);
    p.tap("close_btn");
    p.stake();
    EXPECT_EQ(p.t.root().sfs_global.total_bet, 2);
}

TEST(PanelFrame, ItsCloseButtonClearsItButClosedBettingOnlyHidesIt) {
    PanelRig p("card12");
    p.openOnTicket();
    p.tap("close_btn");
    EXPECT_FALSE(p.isOpen());
    EXPECT_FALSE(p.t.root().sfs_global.selected_Coupon);
    EXPECT_TRUE(p.rows("info_gamehistory").empty());

    p.openOnTicket();
    p.t.waitUntilLeft(10);
    // With 10 seconds left this tap does not open the panel, and the selection and its row are
    // both still there.
    p.open();
    EXPECT_FALSE(p.isOpen());
    EXPECT_TRUE(p.t.root().sfs_global.selected_Coupon);
    EXPECT_EQ(p.rows("info_gamehistory").size(), 1);
}

TEST(PanelFrame, WhileAPurchaseIsOutOnlyTheMoneyControlsAreDead) {
    PanelRig p("card12");
    p.stake();
    p.openOnTicket();
    p.t.server.script("room_lot", {.delay = 5s});
    p.t.tap(p.game.bet_btn);
    // Drops the requests made so far, the purchase among them, so that the counts below cover only
    // the presses that follow.
    p.t.server.sent.clear();
    // The typed code here and the ticket that openOnTicket selected give the claim and cancel
    // buttons something to act on, so an empty record means that they were dead.
    p.t.type("card12_claim_txt", "T1");
    for (const char* control :
         {"_claim_btn", "_info_btn", "_print_enable_btn", "_autoclaim_enable_btn"})
        p.t.tap(p.game.prefix + control);
    for (const char* button : {"btn_claim", "btn_allClaim", "btn_cancel"})
        p.tap(button);
    EXPECT_TRUE(p.t.server.sent.empty());
    EXPECT_TRUE(p.t["card12_print_enable_btn"].lit() && p.t["card12_autoclaim_enable_btn"].lit());

    for (const char* button : {"btn_reprint", "btn_details", "btn_refresh"})
        p.tap(button);
    EXPECT_EQ(p.t.server.sent.size(), 3);
}

TEST(PanelSwitches, FourHoldFromGameToGameAndAllTicketsStartsOff) {
    PanelRig p("card24");
    p.t.tap("card24_print_enable_btn");
    p.t.tap("card24_autoclaim_enable_btn");
    EXPECT_EQ(p.t["card24_msg.contents"].label(), "autoclaim_off");
    p.open();
    for (const char* name :
         {"print_cancel_enable_btn", "print_claim_enable_btn", "history_all_enable_btn"})
        p.tap(name);

    // Each switch has been tapped exactly once by now, so frame 1 in the next game means off kept
    // for the first four, but a return to off for history_all_enable_btn.
    p.moveTo("amr");
    for (const char* name :
         {"amr_print_enable_btn", "amr_autoclaim_enable_btn", "print_cancel_enable_btn",
          "print_claim_enable_btn", "history_all_enable_btn"})
        EXPECT_EQ(p.t.frame(name), 1) << name;
}

} // namespace
} // namespace tozaro::test
