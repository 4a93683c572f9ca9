/*
 * Runs the same purchase rules against every known game, from the stake through the room_lot
 * request to the ticket, the message and the repeat. The fixture supplies the game's names and
 * limits along with helpers to enter, stake and read the board. Tests script the answer and its
 * delay before they enter, then choose the seconds left so that the answer falls before closing,
 * during the spin or after the result. Money is compared with the server's balance or with the
 * stake, so a refund or a second charge would show.
 */
#include "games/every_game.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tozaro::test {
namespace {

using PurchaseOf = EveryGame;
INSTANTIATE_TEST_SUITE_P(Each, PurchaseOf, testing::ValuesIn(knownGames()), nameOf);

TEST_P(PurchaseOf, BetSendsTheBoardOnceAndAnAcceptanceClearsItWithoutRefund) {
    // Two chips leave just 0.1, which binary fractions cannot hold exactly. For a chip of 1, 2.1 -
    // 2 comes out slightly above 0.1, yet the request has to say 0.1.
    t.server.script("game_start", {.patch = {{"balance", 2 * game.chip + 0.1}}});
    t.server.script("room_lot", {.patch = {{"coupon_code", "T-7"}}, .delay = 2s});
    enter(20);
    stake(2);
    t.tap(game.bet_btn);
    // This second tap lands on the button's place while the first answer is still two seconds
    // away, and must not send another purchase.
    t.tapAt(t.bounds(game.bet_btn).center());

    const Sent purchase = t.server.last("room_lot");
    EXPECT_EQ(t.server.count("room_lot"), 1);
    EXPECT_EQ(purchase["game_code"], game.code);
    EXPECT_EQ(purchase["game_type"], "1");
    EXPECT_EQ(purchase["auto_claim"], "true");
    EXPECT_EQ(purchase["player_credit"], "0.1");
    EXPECT_EQ(purchase["total_bet_amount"], QString::number(2 * game.chip));
    EXPECT_EQ(t.text(game.message_txt), "");

    t.wait(2s);
    EXPECT_EQ(t.text(game.message_txt), game.accepted_text + "T-7");
    EXPECT_EQ(t.speaker.count("got_my_ticket"), 1);
    EXPECT_EQ(total(), 0);
    EXPECT_EQ(t.text(game.balance_txt), "0.10");
    ASSERT_EQ(t.printer.tickets.size(), 1);
    EXPECT_EQ(t.printer.tickets[0].coupon_code, "T-7");
    EXPECT_EQ(t.printer.tickets[0].amount, 2 * game.chip);
    // A game without named stake lists still prints one list, hence the minimum of 1.
    EXPECT_EQ(t.printer.tickets[0].stakes.size(), std::max<qsizetype>(game.stake_lists.size(), 1));
}

TEST_P(PurchaseOf, AnythingButATrueAcceptanceClosesTheGame) {
    // Acceptance takes a JSON true; the number 1 is not enough.
    const Script cases[] = {{.patch = {{"success", 1}}},
                            {.body = R"({"success":false,"message":"No"})"},
                            {.body = ""},
                            {.failure = Failure::transport},
                            {.failure = Failure::security}};
    for (const Script& script : cases) {
        t.server.sent.clear();
        t.server.script("room_lot", script);
        enter(20);
        stake();
        t.tap(game.bet_btn);
        ASSERT_EQ(t.screen(), 2);
        EXPECT_EQ(t.server.count("room_lot"), 1);
        // The credit shown after leaving must be the server's figure, whether or not the server
        // took the stake.
        EXPECT_EQ(t.text("player_credit_txt").toDouble(), t.server.casino.balance());
    }
}

TEST_P(PurchaseOf, AnAcceptanceStandsWhateverItsStakeListsAndThePrintHookGetsWhatCanBeRead) {
    const QStringList& lists = game.stake_lists;
    const auto stakes = [&](const std::vector<Values>& when_one,
                            const std::vector<Values>& when_three) {
        return lists.isEmpty() ? when_one : when_three;
    };
    const Values none;
    const std::vector<Values> empty = stakes({none}, {none, none, none});
    QJsonObject one_unreadable;
    // Each list is read by itself: a string that merely spells a list and a bare number both print
    // as empty, while the real list between them is kept.
    if (!lists.isEmpty())
        one_unreadable = {{lists[0], "[0]"}, {lists[1], QJsonArray{0, 5}}, {lists[2], 7}};
    const struct {
        std::optional<QJsonValue> details;
        std::vector<Values> printed;
    } cases[] = {
        {std::nullopt, empty},
        {"[]", empty},
        {QJsonArray{1}, stakes({{Value("1")}}, empty)},
        {QJsonObject(), empty},
        {true, empty},
        {lists.isEmpty() ? QJsonValue(QJsonArray{0, "x", QJsonValue()}) : one_unreadable,
         stakes({{Value("0"), Value("x"), Value()}}, {none, {Value("0"), Value("5")}, none})},
    };
    enter(50);
    stake();
    for (const auto& [details, printed] : cases) {
        // A JSON document holds an array or an object at its top, so the value is wrapped in an
        // array to print any kind.
        SCOPED_TRACE(
            details
                ? QJsonDocument(QJsonArray{*details}).toJson(QJsonDocument::Compact).toStdString()
                : "none");
        Script script{.patch = {{"coupon_code", "T-9"}}};
        if (details)
            script.patch.insert("coupon_details", *details);
        else
            script.drop = {"coupon_details"};
        t.server.script("room_lot", script);
        // The stake has already been taken off this balance, so an unchanged figure after the
        // purchase means that nothing was refunded.
        const double credit = balance();
        const int sounds = t.speaker.count("got_my_ticket");
        const std::size_t tickets = t.printer.tickets.size();
        t.tap(game.bet_btn);

        ASSERT_TRUE(isPlaying());
        EXPECT_EQ(t.speaker.count("got_my_ticket"), sounds + 1);
        EXPECT_EQ(t.text(game.message_txt), game.accepted_text + "T-9");
        EXPECT_EQ(total(), 0);
        EXPECT_EQ(balance(), credit) << "the stake is the ticket's";
        ASSERT_EQ(t.printer.tickets.size(), tickets + 1);
        EXPECT_EQ(t.printer.tickets.back().coupon_code, "T-9");
        EXPECT_EQ(t.printer.tickets.back().stakes, printed);
        // Betting has reopened, and the repeat holds the ticket's stake for the next one.
        t.tap(game.repeat_btn);
        EXPECT_EQ(total(), game.chip);
    }
}

TEST_P(PurchaseOf, AnAcceptanceWithElevenSecondsLeftReopensAllButTwoGames) {
    t.server.script("room_lot", {.delay = 2500ms});
    enter(13);
    stake();
    t.tap(game.bet_btn);
    EXPECT_FALSE(takesChips());
    t.wait(2500ms);
    // The answer comes 2.5 seconds after 13, at 10.5, which the clock still shows as 11.
    const int seconds_left = 11;
    EXPECT_EQ(takesChips(), seconds_left >= game.reopens_from);
    t.waitUntilLeft(10);
    EXPECT_FALSE(takesChips());
    // Reopening and closing again must not repeat the closing sound.
    EXPECT_EQ(t.speaker.count(game.no_more_sound), 1);
}

TEST_P(PurchaseOf, WithPrintingOffTheBoardIsBoughtWhenBettingCloses) {
    enter(20);
    switchPrintingOff();
    stake(2);
    t.waitUntilLeft(game.closes_at + 1);
    EXPECT_EQ(t.server.count("room_lot"), 0);
    t.waitUntilLeft(game.closes_at);
    EXPECT_EQ(t.server.count("room_lot"), 1);
    t.waitUntilLeft(1);
    EXPECT_EQ(t.server.count("room_lot"), 1);
    EXPECT_EQ(balance(), 10000 - 2 * game.chip);
    EXPECT_THAT(t.printer.tickets, testing::IsEmpty());
}

TEST_P(PurchaseOf, APurchaseStillOnItsWayIsNeitherSentAgainNorRefunded) {
    // Sent at 12 seconds, the purchase is answered at 3. Betting closes in between, when a board
    // with printing off would be bought, so a second request would show in the count.
    t.server.script("room_lot", {.delay = 9s});
    t.server.script("room_win", {.delay = 4s});
    enter(12);
    switchPrintingOff();
    stake(2);
    t.tap(game.bet_btn);
    t.waitUntilLeft(2);
    EXPECT_EQ(t.server.count("room_lot"), 1);
    EXPECT_EQ(balance(), 10000 - 2 * game.chip);
    waitForBetting();
    t.wait(4s);
    t.tap(game.repeat_btn);
    EXPECT_EQ(total(), 2 * game.chip);
}

TEST_P(PurchaseOf, AnAcceptanceDuringTheSpinDoesNotOpenBetting) {
    // The answer arrives 14 seconds after a start at 12, two seconds into the spin.
    t.server.script("room_lot", {.delay = 14s});
    enter(12);
    stake();
    t.tap(game.bet_btn);
    t.wait(14s);
    EXPECT_EQ(t.speaker.count("got_my_ticket"), 1);
    EXPECT_FALSE(takesChips());
}

TEST_P(PurchaseOf, AnAcceptanceAfterTheResultDisplayCanStillBeRepeated) {
    t.server.script("room_lot", {.delay = 40s});
    enter(13);
    stake(2);
    t.tap(game.bet_btn);
    t.wait(39s);
    EXPECT_FALSE(isBettingOpen(t));
    t.wait(1s);
    t.tap(game.repeat_btn);
    EXPECT_EQ(total(), 2 * game.chip);
    // The repeated stake is on the board but not yet bought, so the server still counts it as
    // credit.
    EXPECT_EQ(balance() + total(), t.server.casino.balance());
}

} // namespace
} // namespace tozaro::test
