/*
 * Drives each known game through its draw cycle: the sync with the server's clock, the close of
 * betting, the fetch of the result with 5 seconds left, the draw at zero and betting open again.
 * The tests queue scripted replies, enter at a chosen second and compare the requests sent, the
 * balance and the screen. Late, broken or contradictory replies must either be absorbed or close
 * the game, never charge the player twice. Several tests enter again and again on one terminal, so
 * they clear the sent requests or leave the game between cases.
 */
#include "games/every_game.h"

#include <QJsonObject>

namespace tozaro::test {
namespace {

// Adds one winning draw to the common fixture, for tests that spoil the result reply and then look
// at what the player got.
class DrawCycleOf : public EveryGame {
protected:
    /// Buys a ticket on the winner of the next draw, whose result is answered as `script` says,
    /// and waits until betting opens after it. Tells whether the win was shown.
    bool playAWinningDraw(const Script& script) {
        stake();
        t.tap(game.bet_btn);
        t.server.casino.arrangeNextDraw(game.code, game.winner);
        t.server.script("room_win", script);
        // Betting is still open when the ticket is bought, so without this wait the condition
        // below would hold at once.
        t.waitUntilLeft(0);
        bool popup_shown = false;
        t.waitFor([&] {
            // The popup may be gone before betting opens, so one sighting is remembered. A closed
            // game ends the wait too, since betting would not open again there.
            popup_shown = popup_shown || t.shown(game.win_popup);
            return !isPlaying() || isBettingOpen(t);
        });
        return popup_shown;
    }
};

INSTANTIATE_TEST_SUITE_P(Each, DrawCycleOf, testing::ValuesIn(knownGames()), nameOf);

// A reply that holds the result back; the fetch asks again a second later.
const Script on_hold{.body = R"({"success":"OnHold"})"};

TEST_P(DrawCycleOf, TheSecondOfEntryDecidesBettingAndTheFetch) {
    const struct {
        int left;
        bool open;
        // At 11 betting is open for one more second, at 10 it is closed, and an entry at 5 fetches
        // at once.
        int fetches;
    } cases[] = {{11, true, 0}, {10, false, 0}, {6, false, 0}, {5, false, 1}};
    for (const auto& [left, open, fetches] : cases) {
        SCOPED_TRACE(left);
        t.server.sent.clear();
        enter(left);
        EXPECT_EQ(takesChips(), open);
        EXPECT_EQ(t.server.count("room_win"), fetches);
        t.wait(1s);
        EXPECT_FALSE(takesChips());
        t.waitUntilLeft(1);
        // One fetch in each case: an entry at 5 has already made it and must not ask a second
        // time.
        EXPECT_EQ(t.server.count("room_win"), 1);
        t.tap(game.close_btn);
    }
}

TEST_P(DrawCycleOf, TheCountdownShowsFromTheEntryOnInAllButTwoGames) {
    enter(42);
    EXPECT_EQ(t.text(game.countdown_txt), game.countdown_at_42);
}

TEST_P(DrawCycleOf, TheControlsThatNeedOpenBettingLookDeadWithoutIt) {
    const auto looksLive = [&] {
        return std::array{t[game.prefix + "_claim_btn"].get("lit").toBool(),
                          t["remove_btn"].get("lit").toBool(),
                          t[game.prefix + "_print_enable_btn"].get("live").toBool(),
                          t[game.prefix + "_autoclaim_enable_btn"].get("live").toBool()};
    };
    enter(13);
    EXPECT_THAT(looksLive(), testing::Each(true));
    t.waitUntilLeft(10);
    EXPECT_THAT(looksLive(), testing::Each(false));
    EXPECT_EQ(t.frame(game.prefix + "_print_enable_btn"), 2);
}

TEST_P(DrawCycleOf, AnEntryWithNoTimeLeftGoesStraightToTheDraw) {
    // The counter holds the seconds gone, so half a second more than the period leaves less than
    // nothing.
    t.server.script("game_start", {.patch = {{"game_counter", period + 0.5}}});
    enter(1);
    EXPECT_EQ(t.server.count("room_win"), 1);
    t.wait(20s);
    EXPECT_TRUE(takesChips());
}

TEST_P(DrawCycleOf, BettingClosesAtItsSecondAndTakesTheRemoveToggleWithIt) {
    enter(20);
    stake(2);
    t.tap("remove_btn");
    // With the toggle on, the same tap takes a chip back. Chips on the table are already off the
    // balance, so the two always make up the 10000 of the start.
    stake();
    EXPECT_LT(total(), 2 * game.chip);
    EXPECT_EQ(balance() + total(), 10000);
    t.waitUntilLeft(game.closes_at + 1);
    EXPECT_EQ(t.frame("remove_btn"), 2);
    t.waitUntilLeft(game.closes_at);
    EXPECT_EQ(t.frame("remove_btn"), 1);
    EXPECT_FALSE(takesChips());
    EXPECT_EQ(t.speaker.count(game.no_more_sound), 1);
}

TEST_P(DrawCycleOf, StakesThatWereNeverBoughtCostNothing) {
    enter(20);
    stake(2);
    t.waitUntilLeft(5);
    // Some games give unbought chips back at the fetch, the others keep them on the table until
    // betting opens again.
    EXPECT_EQ(total(), game.refunds_at_fetch ? 0 : 2 * game.chip);
    waitForBetting();
    EXPECT_EQ(t.server.count("room_lot"), 0);
    EXPECT_EQ(total(), 0);
    EXPECT_EQ(balance(), 10000);

    stake(2);
    t.waitUntilLeft(3);
    // With this reply held back for a second, the credit read right after closing cannot come from
    // it and must already hold the refunded stakes.
    t.server.script("player_details", {.delay = 1s});
    t.tap(game.close_btn);
    EXPECT_EQ(t.text("player_credit_txt"), "10000.00");
}

TEST_P(DrawCycleOf, TheSyncRestartsOrClosesByTheServersLead) {
    const int at = game.sync_at;
    const struct {
        Script script;
        std::optional<int> seconds_to_fetch;
    } cases[] = {
        {syncSaying(at - 3), at - 8},
        {syncSaying(at + game.sync_tolerance), at - 5},
        {syncSaying(at + game.sync_tolerance + 1), {}},
        {{.drop = {"game_counter"}}, at - 5},
        {{.failure = Failure::security}, at - 5},
        {{.failure = Failure::transport}, {}},
        {{.patch = {{"success", false}}}, {}},
        {{.body = "{"}, {}},
    };
    for (const auto& [script, seconds_to_fetch] : cases) {
        t.server.script("time_adj", script);
        enter(at + 1);
        t.wait(1s);
        const Duration synced = t.server.last("time_adj").at;
        EXPECT_EQ(synced, t.clock.now());
        ASSERT_EQ(isPlaying(), seconds_to_fetch.has_value());
        if (!seconds_to_fetch)
            continue;
        t.waitUntilLeft(5);
        EXPECT_EQ((t.server.last("room_win").at - synced) / 1s, seconds_to_fetch);
        t.tap(game.close_btn);
    }
}

TEST_P(DrawCycleOf, ASyncThatAgreesRestartsOnlyTheTwoGridGames) {
    Script agreeing = syncSaying(game.sync_at);
    agreeing.delay = 400ms;
    t.server.script("time_adj", agreeing);
    enter(game.sync_at + 1);
    t.waitUntilLeft(5);
    const Duration between = t.server.last("room_win").at - t.server.last("time_adj").at;
    // A restart counts its seconds from the reply, which comes 400 ms after the request, so the
    // fetch falls 400 ms off the old beat. Without a restart the gap is whole seconds.
    EXPECT_EQ(between % 1s, game.restarts_on_agreeing_sync ? 400ms : 0ms);
}

TEST_P(DrawCycleOf, ASyncThatJumpsPastTheLastStepsRunsThem) {
    for (const int left : {game.closes_at, 5, 0, -3}) {
        SCOPED_TRACE(left);
        enter(game.sync_at + 1);
        t.server.sent.clear();
        // The server's clock moves on by the same jump that the reply reports, so that its draws
        // fit the new countdown.
        t.server.skew += std::chrono::seconds(game.sync_at - left);
        t.server.script("time_adj", syncSaying(left));
        t.wait(1s);
        EXPECT_FALSE(takesChips());
        // A jump to 5 or below passes the fetch, which must be made up within this second; a jump
        // to the close of betting leaves it for later.
        EXPECT_EQ(t.server.count("room_win"), left <= 5 ? 1 : 0);
        // That is 23 seconds past zero, for -3 as for the others; the made-up fetch must still be
        // the only one.
        t.wait(std::chrono::seconds(left + 23));
        EXPECT_EQ(t.server.count("room_win"), 1);
        EXPECT_TRUE(takesChips());
        t.tap(game.close_btn);
    }
}

TEST_P(DrawCycleOf, ASyncAnsweredAfterItsDrawDoesNotShortenTheNextPeriod) {
    // The sync is sent at sync_at, so its reply comes 3 seconds after the draw. If it were applied
    // then, the next fetch would come early.
    t.server.script("time_adj", {.delay = std::chrono::seconds(game.sync_at + 3)});
    enter(game.sync_at + 1);
    t.waitUntilLeft(5);
    const Duration first_fetch = t.server.last("room_win").at;
    t.waitFor([&] { return t.server.count("room_win") > 1; });
    EXPECT_EQ((t.server.last("room_win").at - first_fetch) / 1s, period);
}

TEST_P(DrawCycleOf, TheFetchTriesFiveTimes) {
    const Script failing{.failure = Failure::transport};
    enter(6);
    // A reply on hold waits a second before the next try, a failure is followed by one at once.
    // The tries come at 0 s, 1 s twice and 2 s twice, and the fifth gets a usual result.
    for (const Script& script : {on_hold, failing, on_hold, Script{.failure = Failure::security}})
        t.server.script("room_win", script);
    t.wait(1s);
    EXPECT_EQ(t.server.count("room_win"), 1);
    t.wait(1s);
    EXPECT_EQ(t.server.count("room_win"), 3);
    waitForBetting();
    EXPECT_TRUE(isPlaying());

    t.server.sent.clear();
    for (int count = 0; count < 5; ++count)
        t.server.script("room_win", on_hold);
    t.waitUntilLeft(5);
    // Five replies on hold take a second each, the last one too, so the game closes exactly 5 s
    // after the first try.
    t.wait(4999ms);
    EXPECT_TRUE(isPlaying());
    t.wait(1ms);
    EXPECT_EQ(t.screen(), 2);
    EXPECT_EQ(t.server.count("room_win"), 5);
    EXPECT_EQ(t.scheduler.pending(), 1) << "only the keep-alive is left";
    EXPECT_THAT(t.speaker.unstopped, testing::IsEmpty());
}

TEST_P(DrawCycleOf, AResultThatCannotBeReadClosesTheGame) {
    std::vector<Script> cases{{.patch = {{"success", false}}},
                              {.patch = {{"balance", "n/a"}}},
                              {.body = R"({"success":tr)"}};
    // Only games that name a first refused result are held to these; the card games, for one, show
    // a fallback card instead.
    if (const std::optional<int> refused = game.first_refused_result) {
        cases.push_back({.patch = {{"win_number", *refused}}});
        cases.push_back({.patch = {{"win_number", 1.5}}});
        cases.push_back({.drop = {"win_number"}});
    }
    for (const Script& script : cases) {
        t.server.script("room_win", script);
        // An entry at 5 fetches at once, so the game is already closed on the next line.
        enter(5);
        EXPECT_EQ(t.screen(), 2);
    }
}

TEST_P(DrawCycleOf, AHistoryThatIsNoListIsEmptyAndTheRestOfTheReplyIsTakenAsUsual) {
    const QJsonValue no_lists[] = {"", "5,6", 7, true, QJsonObject{{"0", 5}}};
    // All that the game start and the draw result name, whichever of them a game reads.
    const QStringList histories{"history_number", "history_time",  "history_bonus",
                                "history_andar",  "history_bahar", "history_single",
                                "history_double"};
    // Over the draws, each history is each kind of no list in turn.
    const auto spoilt = [&](std::size_t draw) {
        QJsonObject patch;
        // The kind shifts by one for each member and each draw. In draw 1 history_number is the
        // text 5,6 and history_bonus is true; five draws give each history all five kinds.
        for (qsizetype member = 0; member < histories.size(); ++member)
            patch.insert(histories[member], no_lists[(member + draw) % std::size(no_lists)]);
        return patch;
    };
    t.server.script("game_start", {.patch = spoilt(0)});
    enter(30);
    ASSERT_TRUE(isPlaying());
    for (std::size_t draw = 0; draw < std::size(no_lists); ++draw) {
        SCOPED_TRACE(draw);
        ASSERT_TRUE(isBettingOpen(t));
        const bool popup_shown = playAWinningDraw({.patch = spoilt(draw)});
        ASSERT_TRUE(isPlaying());
        EXPECT_TRUE(popup_shown);
        EXPECT_EQ(balance(), t.server.casino.balance());
    }
}

TEST_P(DrawCycleOf, AWinAmountThatIsNoNumberCountsAsNone) {
    const Script cases[] = {{.drop = {"total_coupon_amount"}},
                            {.patch = {{"total_coupon_amount", QJsonValue()}}},
                            {.patch = {{"total_coupon_amount", "lots"}}}};
    for (const Script& script : cases) {
        const double before = t.server.casino.balance();
        enter(20);
        const bool popup_shown = playAWinningDraw(script);
        ASSERT_TRUE(isPlaying());
        // The missing amount only keeps the popup away; the new balance in the same reply is still
        // taken.
        EXPECT_FALSE(popup_shown);
        EXPECT_GT(t.server.casino.balance(), before) << "the ticket won on the server";
        EXPECT_EQ(balance(), t.server.casino.balance());
        t.tap(game.close_btn);
    }
}

TEST_P(DrawCycleOf, AResultSoLateThatTheNextIsDueStillShowsItsOwnWin) {
    enter(15);
    // Fetched at 5 left, this result comes one second short of a period later, at 6 left, just
    // before the next fetch is due.
    t.server.script("room_win", {.patch = {{"total_coupon_amount", 777}},
                                 .delay = std::chrono::seconds(period - 1)});
    t.server.script("room_win", {.patch = {{"total_coupon_amount", 888}}});
    for (const char* won : {"777", "888"}) {
        t.waitFor(
            [&] { return t.shown(game.win_popup) && t.text(game.win_popup + ".win_txt") == won; });
        // No ticket was bought, so both popups come from the scripted amounts alone.
        EXPECT_EQ(t.server.count("room_lot"), 0);
    }
    waitForBetting();
    EXPECT_TRUE(isPlaying());
}

TEST_P(DrawCycleOf, AnswersToAnEarlierStayDoNothingToThisOne) {
    // This failure would close the game if it reached the second stay, as the sync cases above
    // show.
    t.server.script("time_adj", {.failure = Failure::transport, .delay = 4s});
    t.server.script("room_lot", {.delay = 3s});
    enter(game.sync_at + 1);
    t.wait(1s);
    stake();
    t.tap(game.bet_btn);
    t.tap(game.close_btn);
    enter(game.sync_at - 1);
    stake(2);
    t.wait(5s);
    ASSERT_TRUE(isPlaying());
    EXPECT_EQ(total(), 2 * game.chip);
    // One chip went into the first stay's ticket and two lie on the table now. Five seconds are
    // enough for both late answers to arrive.
    EXPECT_EQ(balance(), 10000 - 3 * game.chip);
}

} // namespace
} // namespace tozaro::test
