/*
 * Asks a terminal to end through its device and checks what follows, in order: betting is shown
 * closed at once, requests that are already out get their answers handled, "player_out" is sent,
 * and the device exits. One test prepares stakes, a claim code and an open ticket, and then tries
 * the controls after the close was asked for. Another sends a request whose answer takes 3 s and
 * ties the logout to that moment. The last does without a game and repeats the close from the
 * lobby. In the game tests each case gets a new rig, since a terminal that has exited cannot serve
 * the next one.
 */
#include "panel/panel_rig.h"

#include <QQuickItem>

namespace tozaro::test {
namespace {

// The tests count only these operations as moving money. A new one that does so must be added
// here, or the checks for zero would pass without noticing it.
const QStringList money_operations{"room_lot", "prize_pay", "allprize_pay", "coupon_rem"};

int sentOfMoney(const Terminal& t) {
    int sent = 0;
    for (const QString& operation : money_operations)
        sent += t.server.count(operation);
    return sent;
}

/// Whether the screen's art draws betting as open, as its bet buttons do.
bool drawsBettingOpen(QQuickItem* item) {
    // An item without this property returns an invalid QVariant, and the search goes on among its
    // children. An item that has it answers for its whole branch, but a false there does not stop
    // the search in the branches beside it.
    if (const QVariant open = item->property("bettingOpen"); open.isValid())
        return open.toBool();
    return std::ranges::any_of(item->childItems(), drawsBettingOpen);
}

/// Whether the message line or the banner still asks for chips.
bool invitesChips(Terminal& t, const KnownGame& game) {
    if (t.text(game.message_txt).compare("PLACE YOUR CHIPS", Qt::CaseInsensitive) == 0)
        return true;
    if (game.banner_txt.isEmpty())
        return false;
    // A banner with a labelled frame for each message, or one with a text of its own.
    const QString banner = game.banner_txt.section('.', 0, 0);
    // The clip's name is the part before the first dot. A hidden banner asks for nothing, whatever
    // frame it stands on, so being shown is tested first.
    if (game.banner_txt.endsWith(".txt_msg"))
        return t.shown(banner) && t[banner + ".contents"].label() == "place_chip";
    return t.text(game.banner_txt).compare("PLACE YOUR CHIPS", Qt::CaseInsensitive) == 0;
}

/// A game of each family, entered with 40 seconds left.
class AskedToEnd : public testing::Test {
protected:
    struct Visit {
        explicit Visit(const KnownGame& inside)
            : p(inside, {.casino = {.period = inside.period}}, 40) {}
        // Must stay declared before the two references below, which are bound to its members:
        // members are initialised in the order of their declaration.
        PanelRig p;
        Terminal& t = p.t;
        const KnownGame& game = p.game;
    };
};

TEST_F(AskedToEnd, NothingThatMovesMoneyGoesOutAfterwardsAndBettingIsShownClosed) {
    for (const KnownGame& game : oneOfEachFamily()) {
        SCOPED_TRACE(game.name.toStdString());
        Visit visit(game);
        Terminal& t = visit.t;
        // The server takes it late, and keeps the game going till then.
        t.server.script("player_out", {.outward_delay = 40s});
        // With printing off, the close of betting would buy what the board holds.
        t.tap(game.prefix + "_print_enable_btn");
        t.tap(game.spot, 2);
        t.type(game.prefix + "_claim_txt", "T1");
        const QString staked = t.text(game.total_txt);
        // This and the check of the art below must hold before the close is asked for. Otherwise
        // the false results afterwards could come from a screen that the helpers cannot read.
        ASSERT_TRUE(invitesChips(t, game));
        visit.p.openOnTicket();
        ASSERT_TRUE(drawsBettingOpen(t.root().stage.root().item()));

        t.device.askToEnd();
        EXPECT_EQ(t.server.count("player_out"), 1);
        EXPECT_FALSE(isBettingOpen(t));
        EXPECT_FALSE(drawsBettingOpen(t.root().stage.root().item()));
        EXPECT_FALSE(invitesChips(t, game)) << "it says what the close of betting says";
        // The panel's close button comes last, because the other three buttons lie on the panel
        // that it puts away.
        for (const char* button : {"btn_claim", "btn_allClaim", "btn_cancel", "close_btn"})
            visit.p.tap(button);
        // Some screens hide what cannot be touched while betting is closed.
        for (const QString& control : {game.spot, game.bet_btn, game.prefix + "_claim_btn"}) {
            if (t.shown(control))
                t.tap(control);
        }
        // One second past the close of betting, when a board with printing off would have been
        // bought. The unchanged total shows that the chips still lie there.
        t.waitUntilLeft(game.closes_at - 1);
        EXPECT_EQ(sentOfMoney(t), 0);
        EXPECT_EQ(t.text(game.total_txt), staked);
        EXPECT_FALSE(isBettingOpen(t));

        // The logout is still unanswered here. A second request to end must join it and not send
        // another "player_out".
        t.device.askToEnd();
        t.waitFor([&] { return t.device.exited; });
        EXPECT_EQ(t.server.count("player_out"), 1);
        EXPECT_EQ(sentOfMoney(t), 0);
    }
}

TEST_F(AskedToEnd, WhatIsOnItsWayIsAnsweredAndShownBeforeTheOneLogout) {
    // The steps run in this order: send, the request to end, then, the check of told, and last
    // handled, which is called from within the answer to the logout.
    struct Case {
        const char* name;
        /// Sends something that moves money, whose answer takes 3 s.
        std::function<void(Visit&)> send;
        /// Tells whether its answer has been handled as usual.
        std::function<bool(Visit&)> handled;
        /// What the message says as soon as the close is asked for, if it matters.
        QString told = "";
        /// What the player does after the close was asked for.
        std::function<void(Visit&)> then = [](Visit&) {};
    };
    const Case cases[] = {
        {"a purchase",
         [](Visit& v) {
             // The code T-7 is put into the answer so that it can be recognised in the message and
             // on the printed ticket. Finding it in both shows that the answer was handled in
             // full, not merely received.
             v.t.server.script("room_lot", {.patch = {{"coupon_code", "T-7"}}, .delay = 3s});
             v.t.tap(v.game.spot);
             v.t.tap(v.game.bet_btn);
         },
         [](Visit& v) {
             return v.t.text(v.game.message_txt) == v.game.accepted_text + "T-7" &&
                    v.t.printer.tickets.size() == 1 && v.t.printer.tickets[0].coupon_code == "T-7";
         }},
        {"a claim, with BET waiting for it",
         [](Visit& v) {
             // The answer sets the balance to 321.5, and the chip on the board is still taken off
             // what is shown: a chip of 10 would leave 311.50. The purchase that waited for this
             // claim must be given up, so no "room_lot" is counted.
             v.p.answer("prize_pay", {{"success", true}, {"balance", 321.5}, {"coupon_code", "T1"}},
                        3s);
             v.t.type(v.game.prefix + "_claim_txt", "T1");
             v.t.tap(v.game.prefix + "_claim_btn");
             v.t.tap(v.game.spot);
             v.t.tap(v.game.bet_btn);
         },
         [](Visit& v) {
             return v.p.balance() == QString::number(321.5 - v.game.chip, 'f', 2) &&
                    v.t.printer.claims.size() == 1 && v.t.server.count("room_lot") == 0;
         },
         "NO TICKET BOUGHT"},
        {"a cancel",
         [](Visit& v) {
             // A cancel needs a ticket, so one is bought, listed and selected first. Only the
             // cancel itself is slowed down.
             v.p.buy();
             v.p.open();
             v.p.select(0);
             v.t.server.script("coupon_rem", {.delay = 3s});
             v.p.tap("btn_cancel");
         },
         [](Visit& v) {
             return v.p.balance() == v.p.serverBalance() && v.t.printer.cancels.size() == 1;
         }},
        {"a purchase, and the player goes to the lobby",
         [](Visit& v) {
             v.t.server.script("room_lot", {.delay = 3s});
             v.t.tap(v.game.spot);
             v.t.tap(v.game.bet_btn);
         },
         [](Visit& v) { return v.t.screen() == lobby_screen; }, "",
         [](Visit& v) { v.t.tap(v.game.close_btn); }},
    };
    for (const KnownGame& game : oneOfEachFamily()) {
        for (const Case& one : cases) {
            SCOPED_TRACE(game.name.toStdString() + ", " + one.name);
            Visit visit(game);
            Terminal& t = visit.t;
            one.send(visit);
            bool handled_before_logout = false;
            // Runs while the server answers the logout, so it catches the state at that very
            // moment. A check made after the logout could not tell which of the two came first. If
            // no logout is ever answered, the flag stays false and the test fails.
            t.server.script("player_out", {.tamper = [&](const HttpResult& answer) {
                                handled_before_logout = one.handled(visit);
                                return answer;
                            }});
            t.device.askToEnd();
            EXPECT_FALSE(isBettingOpen(t));
            EXPECT_FALSE(invitesChips(t, game));
            one.then(visit);
            if (!one.told.isEmpty()) {
                EXPECT_EQ(t.text(game.message_txt), one.told);
            }
            // The answer is due at 3000 ms. One millisecond before that no logout may have gone
            // out, and at 3000 ms exactly one must have.
            t.wait(2999ms);
            EXPECT_EQ(t.server.count("player_out"), 0);

            t.wait(1ms);
            EXPECT_EQ(t.server.count("player_out"), 1);
            EXPECT_TRUE(handled_before_logout);
            EXPECT_FALSE(isBettingOpen(t)) << "an acceptance opens no betting";
            t.waitFor([&] { return t.device.exited; });
            EXPECT_EQ(t.server.count("player_out"), 1);
        }
    }
}

// The device asks at 0 s, and two taps and a second request follow at 1 s. The first logout's
// answer, due at 5 s, must still end the terminal, with nothing else sent.
TEST(AskedToEndInTheLobby, EveryCloseAfterwardsIsTheSameOne) {
    Terminal t;
    t.logIn();
    t.server.script("player_out", {.delay = 5s});
    t.device.askToEnd();
    t.wait(1s);
    t.tap("closeFromLobby");
    t.device.askToEnd();
    t.tap("closeFromLobby");
    t.wait(4s);
    EXPECT_TRUE(t.device.exited);
    EXPECT_EQ(t.server.count("player_out"), 1);

    // The other way round: the button is tapped first. Its two taps send two logouts, and the
    // device's request after them adds no third.
    Terminal tapped;
    tapped.logIn();
    tapped.server.script("player_out", {.delay = 5s});
    tapped.tap("closeFromLobby");
    tapped.wait(1s);
    tapped.tap("closeFromLobby");
    tapped.device.askToEnd();
    EXPECT_EQ(tapped.server.count("player_out"), 2) << "each tap of the button logs out";
}

} // namespace
} // namespace tozaro::test
