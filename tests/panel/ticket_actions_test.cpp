/*
 * Presses the claim, cancel and reprint buttons of the ticket history, and the claim box on the
 * game's own screen, against scripted replies. Most tests go through act(), which opens the panel
 * on a ticket, sets the reply and taps. What follows is read from the message fields, the balance,
 * the requests sent, the printer's lists or the screen that is open. Several tests take one rig
 * through the known games, whose differences are held in KnownGame.
 */
#include "panel/panel_rig.h"
#include "support/long_texts.h"

namespace tozaro::test {
namespace {

// Pairs a button with the request that it sends, so that act() sets the reply for the same request
// that its tap causes.
struct Action {
    const char* button;
    const char* operation;
};

constexpr Action claim{"btn_claim", "prize_pay"};
constexpr Action claim_all{"btn_allClaim", "allprize_pay"};
constexpr Action cancel{"btn_cancel", "coupon_rem"};
constexpr Action reprint{"btn_reprint", "coupon_rep"};

// One reply serves claims and cancels alike. Each time in it is a different word, so a slip that
// took the wrong one shows it. It carries both `success` and `status` because the games do not
// judge a cancel by the same member.
const QJsonObject accepted{{"success", true},           {"status", 1},
                           {"balance", "530.5"},        {"coupon_code", "T1"},
                           {"coupon_time", "drawn"},    {"coupon_buy_time", "bought"},
                           {"coupon_win_time", "paid"}, {"coupon_cancel_time", "withdrawn"},
                           {"win_amount", 90},          {"play_amount", 10}};
const QJsonObject refused{{"success", 0}, {"message", "No"}};

// The reply has to be set before the tap, which sends the request. With a delay, the function
// returns while the request is still pending.
void act(PanelRig& p, const Action& action, const QJsonObject& reply, Duration delay = {}) {
    p.openOnTicket();
    p.answer(action.operation, reply, delay);
    p.tap(action.button);
}

/// Where a game tells the outcome of a ticket action: H is the history line, L the screen's line
/// and B its banner.
std::map<QChar, Object> outletsOf(PanelRig& p) {
    // The history line is there for each game, while the other two are added only if the game
    // names such a field.
    std::map<QChar, Object> outlets{{'H', p["info_gamehistory.info_txt"]}};
    if (!p.game.line_txt.isEmpty())
        outlets['L'] = p.t[p.game.line_txt];
    if (!p.game.banner_txt.isEmpty())
        outlets['B'] = p.t[p.game.banner_txt];
    return outlets;
}

/// Where `step` shows a text that passes `wanted`.
QString outletsOf(PanelRig& p, const std::function<bool(const QString&)>& wanted,
                  const Task& step) {
    // Each field is first set to a known text, so what an earlier step left there is not taken for
    // the outcome of this one. A field that the step does not touch still reads "before", which
    // `wanted` must therefore reject. The letters come in a fixed order: history line and banner
    // give "HB".
    std::map<QChar, Object> outlets = outletsOf(p);
    for (const auto& [letter, field] : outlets)
        field.setText("before");
    step();
    QString shown;
    for (const QChar letter : QString("HLB")) {
        if (outlets.contains(letter) && wanted(outlets[letter].text()))
            shown += letter;
    }
    return shown;
}

/// Where `step` shows `text`.
QString outletsOf(PanelRig& p, const QString& text, const Task& step) {
    // The step runs before this returns, so the text may be held by reference.
    return outletsOf(
        p, [&text](const QString& shown) { return shown == text; }, step);
}

TEST(TicketActions, TellEachOutcomeWhereItsGameDoes) {
    PanelRig p(knownGames().front());
    for (const KnownGame& game : knownGames()) {
        p.moveTo(game);
        const ActionTells& tells = game.tells;
        const auto after = [&p](const Action& action, const QJsonObject& reply,
                                const QString& text) {
            return outletsOf(p, text, [&] { act(p, action, reply); });
        };
        // The order of this list is the order of the letters in `tells.outlets`. An outcome that
        // is told nowhere leaves an empty entry, so "HL", nothing and "H" join to "HL  H" with two
        // spaces. The last entry taps the claim box with no code typed.
        const QStringList outlets{
            after(claim, accepted, tells.claimed),
            after(claim, refused, "No"),
            after(claim_all, accepted, tells.claimed),
            after(claim_all, refused, "No"),
            after(cancel, accepted, tells.cancelled),
            after(cancel, refused, tells.not_cancelled),
            outletsOf(p, tells.empty_box, [&p] { p.t.tap(p.game.prefix + "_claim_btn"); })};
        EXPECT_EQ(outlets.join(' '), tells.outlets) << game.prefix.toStdString();
    }
}

TEST(TicketActions, AClaimRefusedAtLengthIsHeldCutWhereverItsGameTellsIt) {
    const QString message = megabyteOfWords();
    PanelRig p("mono");
    for (const KnownGame& game : knownGames()) {
        SCOPED_TRACE(game.prefix.toStdString());
        p.moveTo(game.prefix);
        // Makes a step to be run later, so the reply is copied into it and not held by reference.
        const auto claimByBox = [&p](const QJsonObject& reply) {
            return [&p, reply] {
                p.answer("prize_pay", reply);
                p.t.type(p.game.prefix + "_claim_txt", "T1");
                p.t.tap(p.game.prefix + "_claim_btn");
            };
        };
        // A short refusal first finds out where this game tells one. The long one must then appear
        // in the same places, cut and ending in an ellipsis.
        const QString outlets = outletsOf(p, "No", claimByBox(refused));
        const auto cut = [](const QString& shown) { return shown.endsWith(QChar(0x2026)); };
        EXPECT_EQ(outletsOf(p, cut, claimByBox({{"success", 0}, {"message", message}})), outlets);
        // Fields that this game does not use for a refusal still read "before" and are passed
        // over.
        for (const auto& [letter, field] : outletsOf(p)) {
            if (outlets.contains(letter))
                expectHeldCut(field, message);
        }
        expectEveryTextWithinItsBox(p.t);
        p.t.screenshot("claim-long-refusal-" + game.prefix);
    }
}

TEST(TicketActions, ARefusalWithoutAMessageShowsTheEmptyText) {
    PanelRig p("card12");
    for (const auto& [action, outlets] :
         {std::pair{claim, "HL"}, {claim_all, "HL"}, {reprint, "H"}}) {
        const auto refuse = [&p, action = action] { act(p, action, {{"success", false}}); };
        // An empty text differs from an untouched field, which would read "before", so this shows
        // that the old message is really cleared. A reprint clears the history line alone.
        EXPECT_EQ(outletsOf(p, "", refuse), outlets);
    }
}

TEST(TicketActions, TheBannerOfAClaimShowsBesideTheOpenPanel) {
    PanelRig p(knownGames().front());
    for (const KnownGame& game : knownGames()) {
        if (game.banner_txt.isEmpty())
            continue;
        SCOPED_TRACE(game.prefix.toStdString());
        p.moveTo(game);
        // Taken before the panel opens, because the banner moves aside for it and must be back in
        // this place once the panel closes.
        const QRectF home = p.t.bounds(game.banner_txt);
        p.open();
        p.tap("rules_btn");
        p.answer("prize_pay", accepted);
        p.t.type(game.prefix + "_claim_txt", "T1");
        p.t.tap(game.prefix + "_claim_btn");
        p.t.screenshot("panel_banner_" + game.prefix);
        EXPECT_TRUE(p.t.shown(game.banner_txt));
        EXPECT_FALSE(p.t.bounds(game.banner_txt).intersects(p.t.bounds(game.panel)));
        p.tap("close_btn");
        EXPECT_EQ(p.t.bounds(game.banner_txt), home);
    }
}

TEST(TicketActions, SendNothingWithoutATicketAndATypedCodeAsItIs) {
    PanelRig p("card12");
    p.open();
    // Drops what opening the panel sent, so that the check below sees the taps alone. The panel is
    // opened here without choosing a ticket.
    p.t.server.sent.clear();
    for (const char* button : {"btn_claim", "btn_cancel", "btn_reprint", "btn_details"})
        p.tap(button);
    p.t.tap("card12_claim_btn");
    EXPECT_TRUE(p.t.server.sent.empty());

    // The spaces and the ampersand would show any trimming or early escaping: the form must hold
    // the code just as it was typed.
    p.t.type("card12_claim_txt", " a&b ");
    p.t.tap("card12_claim_btn");
    EXPECT_EQ(p.t.server.last("prize_pay").form,
              (QMap<QString, QString>{{"game_code", p.game.code}, {"coupon_code", " a&b "}}));
}

TEST(TicketActions, CloseTheGameWhenTheBalanceMayBeWrong) {
    struct Case {
        Action action;
        Script script;
        bool closes;
    };
    const Script lost{.failure = Failure::transport};
    const Script garbled{.body = "null"};
    const Script no_balance{.body = R"({"success":true,"balance":"soon"})"};
    // A lost reply closes the game after a claim but not after a cancel or a reprint. A body of
    // "null" closes it after all four actions, while "[]" after a claim does not. A balance that
    // is no number closes it as well, even though the reply says success.
    const std::vector<Case> cases{
        {claim, lost, true},
        {claim_all, {.failure = Failure::security}, true},
        {cancel, lost, false},
        {reprint, lost, false},
        {claim, garbled, true},
        {claim_all, garbled, true},
        {cancel, garbled, true},
        {reprint, garbled, true},
        {claim, no_balance, true},
        {claim_all, no_balance, true},
        {cancel, no_balance, true},
        {claim, {.body = "[]"}, false},
        {reprint, {.body = R"({"success":true,"coupon_details":5})"}, true},
    };
    PanelRig p("card16");
    for (const Case& each : cases) {
        // A case that closes the game ends in the lobby, so each one enters the game afresh.
        p.moveTo("card16");
        p.openOnTicket();
        p.t.server.script(each.action.operation, each.script);
        p.tap(each.action.button);
        // The distance from the first element is the number of the case, for the failure message.
        EXPECT_EQ(p.t.screen() == lobby_screen, each.closes) << "case " << &each - cases.data();
    }
    EXPECT_TRUE(p.t.printer.claims.empty() && p.t.printer.cancels.empty() &&
                p.t.printer.tickets.empty());
}

TEST(TicketActions, AClaimLocksBothButtonsUntilItsReplyOrAHistoryTab) {
    PanelRig p("card12");
    const auto claims = [&p] {
        return p.t.server.count("prize_pay") + p.t.server.count("allprize_pay");
    };
    // While this claim waits for its reply, neither button sends a second one, so the count stays
    // at 1.
    act(p, claim, {}, 1s);
    p.tap("btn_claim");
    p.tap("btn_allClaim");
    EXPECT_EQ(claims(), 1);

    // The reply says neither yes nor no, yet its arrival must unlock the buttons, or the next
    // claim could not be sent.
    p.t.wait(1s);
    EXPECT_EQ(p.message(), "") << "a reply that neither accepts nor refuses";
    p.answer("allprize_pay", refused, 1s);
    p.tap("btn_allClaim");
    p.tap("btn_claim");
    EXPECT_EQ(claims(), 2);

    // Changing the tab unlocks the buttons although the reply to the second claim is still due,
    // hence a third request.
    p.tap("unclaimed_btn");
    p.tap("btn_allClaim");
    EXPECT_EQ(claims(), 3);
}

TEST(TicketActions, AReprintBlocksTheNextUntilItsReplyOrFailure) {
    PanelRig p("card12");
    p.openOnTicket();
    p.t.server.script("coupon_rep", {.failure = Failure::transport, .delay = 1s});
    // The second tap falls while the first request is pending and sends nothing. After that the
    // failure and then the refusal each allow one more, which makes 3.
    p.t.tap("btn_reprint", 2);
    EXPECT_EQ(p.t.server.count("coupon_rep"), 1);
    p.t.wait(1s);
    p.answer("coupon_rep", refused);
    p.tap("btn_reprint");
    EXPECT_EQ(p.message(), "No");
    p.tap("btn_reprint");
    EXPECT_EQ(p.t.server.count("coupon_rep"), 3);
}

TEST(TicketActions, ALateReplyReachesALaterVisitToTheSameGameOnly) {
    for (const Action& action : {claim, claim_all, cancel}) {
        // In the same game the late balance of 530.50 arrives and the 2 staked meanwhile come off
        // it, giving 528.50. In the other game the reply is ignored and only the stake is taken
        // off.
        for (const auto& [next, balance] : {std::pair{"card12", "528.50"}, {"card16", "9998.00"}}) {
            PanelRig p("card12");
            act(p, action, accepted, 2s);
            p.moveTo(next);
            p.stake();
            p.t.wait(2s);
            EXPECT_EQ(p.balance(), balance) << action.operation;
        }
    }
    PanelRig p("card12");
    act(p, claim, accepted, 2s);
    // Once the game has been left, a late claim is not printed either.
    p.leave();
    p.t.wait(2s);
    EXPECT_TRUE(p.t.printer.claims.empty());
}

TEST(TicketActions, TheOneDigitGameJudgesACancelByStatus) {
    PanelRig p("mono");
    // Here `success` alone does not make a cancel, and below `status` is enough although `success`
    // is false.
    act(p, cancel, {{"success", true}, {"balance", 1}});
    EXPECT_EQ(p.message(), "TICKET CANCEL FAILED");
    act(p, cancel, {{"success", false}, {"status", true}, {"balance", 1}});
    EXPECT_EQ(p.balance(), "1.00");
}

TEST(TicketActions, AFailedCancelEmptiesTheThreeDigitGamesBanner) {
    PanelRig p("triple");
    // The banner must hold a text first, or finding it empty afterwards would prove nothing.
    ASSERT_NE(p.t.text(p.game.banner_txt), "");
    act(p, cancel, refused);
    EXPECT_EQ(p.t.text(p.game.banner_txt), "");
}

TEST(PrintHooks, GetClaimsAndCancelsWhileTheirSwitchesAreOn) {
    PanelRig p("card20");
    act(p, claim, accepted);
    act(p, cancel, accepted);
    const ClaimedTicket paid = p.t.printer.claims.at(0);
    EXPECT_EQ(paid.claim_time + ' ' + paid.ticket_time, "paid bought");
    const CancelledTicket withdrawn = p.t.printer.cancels.at(0);
    EXPECT_EQ(QStringList({withdrawn.game_label, withdrawn.draw_time, withdrawn.cancel_time,
                           withdrawn.ticket_time, withdrawn.amount.plain()})
                  .join('|'),
              "20 Cards|drawn|withdrawn|bought|10");

    // The switches work separately. With the claim switch off this claim is not printed but the
    // cancel after it is, and the last cancel comes after its own switch went off: 1 claim and 2
    // cancels in all.
    p.tap("print_claim_enable_btn");
    act(p, claim, accepted);
    act(p, cancel, accepted);
    p.tap("print_cancel_enable_btn");
    act(p, cancel, accepted);
    EXPECT_EQ(p.t.printer.claims.size(), 1);
    EXPECT_EQ(p.t.printer.cancels.size(), 2);
}

TEST(PrintHooks, GetAReprintAsTheyGotThePurchase) {
    for (const KnownGame& game : knownGames()) {
        SCOPED_TRACE(game.prefix.toStdString());
        PanelRig p(game);
        p.buy();
        p.open();
        p.select(0);
        p.tap("btn_reprint");
        EXPECT_EQ(p.message(), game.reprinted_text);
        // A reference, so the reprints made further down show up in it.
        const std::vector<PurchasedTicket>& printed = p.t.printer.tickets;
        ASSERT_EQ(printed.size(), 2);
        // Compares the fields that a purchase and its reprint must share, as references into the
        // two tickets.
        const auto fieldsOf = [](const PurchasedTicket& ticket) {
            return std::tie(ticket.coupon_code, ticket.stakes, ticket.draw_time, ticket.ticket_time,
                            ticket.amount);
        };
        EXPECT_EQ(fieldsOf(printed[1]), fieldsOf(printed[0]));
        EXPECT_EQ(printed[1].draw_time, "2026-03-05 12:01:00");

        // With PRINT off, some games still reprint and say so. The others add no ticket and leave
        // the message empty.
        p.t.tap(p.game.prefix + "_print_enable_btn");
        p.tap("btn_reprint");
        EXPECT_EQ(printed.size(), game.reprints_despite_print_switch ? 3 : 2);
        EXPECT_EQ(p.message(), game.reprints_despite_print_switch ? game.reprinted_text : "");
    }
}

} // namespace
} // namespace tozaro::test
