/*
 * Checks what the card screens draw outside a plain round: history strip, fallback card,
 * countdown, wheel rings, sounds, messages, clock and closing. Tests on EachCardGame run for each
 * card game and take differing expectations from its facts, while the CardWheel and CardScreen
 * tests name their games by code or pick them in a loop. A test scripts the server's replies
 * first, then enters at a chosen second, lets time run and reads the drawn objects. The order
 * matters, since the entry already uses the game_start reply.
 */
#include "card_games.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tozaro::test {
namespace {

using testing::ElementsAre;

QString shownInSlot(Terminal& t, int slot) {
    const QString number = QString::number(slot);
    return drawnIn(t, {"straight_" + number, "suite_" + number});
}

TEST_P(EachCardGame, EntryShowsTheLastResultAndAsMuchHistoryAsItCan) {
    Terminal t;
    // The lists mix good and bad entries: 5 and the text 7 are cards, null is none, and 99 and x
    // are no card numbers and give the fallback card. The last slot looked at, 6, lies past the
    // six entries.
    t.server.script("game_start",
                    {.patch = {{"last_win_number", "7"},
                               {"history_number", QJsonArray{5, QJsonValue(), "7", 99, "x", ""}},
                               {"history_bonus", QJsonArray{1, 4, 2.5}},
                               {"history_time", QJsonArray{"11:59", "11:58", "<b>11:57"}}}});
    t.enter(game.code);
    EXPECT_EQ(cardUnderPointer(t), game.face(7));
    EXPECT_FALSE(t.shown("street_win") || t.shown("bonus_window"));

    QStringList cards;
    for (int slot = 0; slot < 7; ++slot)
        cards += shownInSlot(t, slot);
    EXPECT_THAT(cards, ElementsAre(game.face(5), "", game.face(7), game.face(game.fallback_card),
                                   game.face(game.fallback_card), game.face(0), ""));
    // A multiplier of 1 in slot 0 is drawn only by the games in lines.
    EXPECT_EQ(t.shown("bonus_0"), game.in_lines);
    // Slot 1 has a multiplier of 4 and a time, but its card is null, so neither is shown.
    EXPECT_FALSE(t.shown("bonus_1"));
    EXPECT_TRUE(t.shown("bonus_2"));
    EXPECT_EQ(t["bonus_2"].get("multiplier"), 2.5);
    // The tag in the third time must appear as plain characters and not be taken as markup.
    EXPECT_THAT((QStringList{t.text("time_0"), t.text("time_1"), t.text("time_2")}),
                ElementsAre("11:59", "", "<b>11:57"));

    // The next history is longer than the strip, and has no bonus where this one has.
    QJsonArray many;
    for (int entry = 0; entry < 30; ++entry)
        many += 2;
    t.server.script("room_win", {.patch = {{"history_number", many}}, .drop = {"history_bonus"}});
    waitForResult(t);
    // The last slot is filled although the list runs on; the entries that find no slot must do no
    // harm.
    EXPECT_EQ(shownInSlot(t, game.history_slots - 1), game.face(2));
    // Without history_bonus the 2.5 from the entry must not linger: a grid hides the mark, and a
    // game in lines shows it on frame 1.
    EXPECT_EQ(t.shown("bonus_2"), game.in_lines);
    EXPECT_EQ(t.frame("bonus_2"), 1);
}

TEST_P(EachCardGame, AHistoryThatIsNoListLeavesOnlyItsOwnPartOfTheStripEmpty) {
    Terminal t;
    t.server.script("game_start", {.patch = {{"history_number", QJsonArray{5, 7}},
                                             {"history_bonus", QJsonObject{{"0", 4}}},
                                             {"history_time", "11:59"}}});
    t.enter(game.code);
    // The bonus is an object and the time a bare text, yet the two cards still show; each history
    // is read on its own.
    EXPECT_THAT((QStringList{shownInSlot(t, 0), shownInSlot(t, 1), shownInSlot(t, 2)}),
                ElementsAre(game.face(5), game.face(7), ""));
    EXPECT_EQ(t.text("time_0"), "");
    EXPECT_EQ(t.shown("bonus_0"), game.in_lines);
    EXPECT_EQ(t.frame("bonus_0"), 1);
}

TEST_P(EachCardGame, AResultThatIsNoCardShowsTheFallbackCard) {
    Terminal t;
    // Cards count from 0, so cards() is the first number past the last card.
    t.server.script("room_win", {.patch = {{"win_number", game.cards()}}});
    t.enter(game.code, 12);
    waitForResult(t);
    EXPECT_EQ(cardUnderPointer(t), game.face(game.fallback_card));
    // A game in lines marks the fallback card as the winner; a grid marks no card at all.
    for (int card = 0; card < game.cards(); ++card)
        EXPECT_EQ(isMarkedAsWinner(t, game, card), game.in_lines && card == game.fallback_card)
            << card;
}

TEST_P(EachCardGame, TheCountdownHasTheGamesOwnForm) {
    Terminal t({.casino = {.period = 120}});
    t.enter(game.code, 80);
    const bool in_minutes = game.countdown_in_minutes;
    t.waitUntilLeft(75);
    // 75 seconds are 1 minute and 15 seconds. The plain form pads to two digits, so 7 reads 07.
    EXPECT_EQ(t.text("timer_txt"), in_minutes ? "01:15" : "75");
    t.waitUntilLeft(7);
    EXPECT_EQ(t.text("timer_txt"), in_minutes ? "00:07" : "07");
    if (!in_minutes) {
        // The frame is the seconds gone of the period: 120 - 7 = 113.
        EXPECT_EQ(t.frame("timer_mc"), 113);
        EXPECT_EQ(t["timer_mc"].get("period"), 120);
    }
}

TEST(CardWheel, TheRingsGatherSpeedAndTurnUntilALateResultComes) {
    Terminal t;
    t.server.script("game_start", {.patch = {{"last_win_number", 8}}});
    // The fetch goes out with 5 seconds left, so a reply 7 s later comes 2 s after zero and the
    // rings have to keep turning meanwhile.
    t.server.script("room_win", {.patch = {{"win_number", 1}}, .delay = 7s});
    t.enter("G-5", 12);
    t.waitUntilLeft(0);
    const Object outer = t["wheelout_mc"];
    const Object inner = t["wheelin_mc"];
    t.waitFor([&] { return outer.rotation() != 0; });
    // The steps between these angles are 1, 1.5, 2, 2.5, 3, 3 and 3 degrees: the speed grows by
    // half a degree each frame and then stays at 3. The wait above ends on the first frame that
    // moved, so the list starts at 1.
    for (const double degrees : {1.0, 2.5, 4.5, 7.0, 10.0, 13.0, 16.0}) {
        EXPECT_EQ(outer.rotation(), degrees);
        EXPECT_EQ(inner.rotation(), -degrees);
        t.waitFrames(1);
    }
    EXPECT_TRUE(t.shown("Bonus_Anim"));
    EXPECT_EQ(t.speaker.last_loops["card_wheel_sound"], 5);

    // The result comes at 58, and the rings take four and six seconds to run out.
    t.waitUntilLeft(55);
    EXPECT_NE(outer.rotation(), -150);
    t.waitUntilLeft(53);
    EXPECT_EQ(outer.rotation(), -150);
    EXPECT_NE(inner.rotation(), -150);
    t.waitUntilLeft(51);
    EXPECT_EQ(inner.rotation(), -150);
    EXPECT_TRUE(t.shown("bonus_window"));
    EXPECT_FALSE(t.shown("Bonus_Anim") || t.shown("street_win"));
    t.wait(400ms);
    EXPECT_TRUE(t.shown("street_win"));
}

TEST(CardWheel, TheOuterRingRunsOutClockwiseAndTheInnerOneBackwardsOverSeveralTurns) {
    struct Case {
        QString code;
        int standing_on; // a card at 0 degrees on both rings
        int result;
        double outer, inner; // the degrees that each ring turns in all, clockwise
    };
    // A total is whole turns plus the angle where the ring stops. From 8 to 1 the outer ring turns
    // 1440 - 150 = 1290 degrees and the inner one -150 - 1080 = -1230, and both stop at -150. In
    // each case a ring makes at least three whole turns and less than four.
    for (const auto& [code, standing_on, result, outer, inner] : {
             Case{"G-5", 8, 8, 1080, -1080},
             {"G-5", 8, 10, 1080 + 180, 180 - 1440},
             {"G-5", 8, 1, 1440 - 150, -150 - 1080},
             {"G-7", 0, 32, 1080 + 110.5, 55.5 - 1440},
             {"G-18", 10, 23, 1440 - 30, 60 - 1440},
         }) {
        Terminal t;
        t.server.script("game_start", {.patch = {{"last_win_number", standing_on}}});
        t.enter(code, 12);
        t.server.casino.arrangeNextDraw(code, result);
        // Watching starts a second before the draw, so that no part of the turn is missed in the
        // sums.
        t.waitUntilLeft(1);
        const Object outer_ring = t["wheelout_mc"];
        const Object inner_ring = t["wheelin_mc"];
        double outer_turned = 0;
        double inner_turned = 0;
        // Up to the middle of the result display.
        for (int frame = 0; frame < 9 * 30; ++frame) {
            const double outer_was = outer_ring.rotation();
            const double inner_was = inner_ring.rotation();
            t.waitFrames(1);
            // The remainder brings a jump over the half-turn mark back to the small step it was:
            // from 179 to -178 the difference is -357, which counts as 3. This holds while a ring
            // turns less than 180 degrees a frame.
            outer_turned += std::remainder(outer_ring.rotation() - outer_was, 360);
            inner_turned += std::remainder(inner_ring.rotation() - inner_was, 360);
        }
        EXPECT_TRUE(t.shown("street_win")) << code.toStdString() << ' ' << result;
        EXPECT_NEAR(outer_turned, outer, 1e-6) << code.toStdString() << ' ' << result;
        EXPECT_NEAR(inner_turned, inner, 1e-6) << code.toStdString() << ' ' << result;
    }
}

TEST(CardScreen, TheSoundSwitchSilencesAllButTheTicketAndTheInvitation) {
    for (const KnownGame& known : cardGames()) {
        const CardGameFacts game{known};
        if (!game.in_lines)
            continue;
        Terminal t;
        t.enter(game.code, 30);
        const QString music_btn = game.own("_music_btn");
        t.tap(music_btn);
        // Cleared after the switch is tapped, so that only sounds made while it is off are
        // counted.
        t.speaker.played.clear();
        t.tap("chip_1");
        t.tap("suite_heart", 2);
        t.rightClick("heart_12");
        t.server.casino.arrangeNextDraw(game.code, 0);
        t.tap(game.own("_bet_btn"));
        t.waitUntilLeft(8);
        // This tap must do nothing. If it worked, the sound would be on again and more than the
        // two expected sounds would be heard by 45.
        t.tap(music_btn);
        EXPECT_EQ(t.frame(music_btn), 2) << "it is locked while betting is closed";
        t.waitUntilLeft(45);
        EXPECT_THAT(t.speaker.played, ElementsAre("got_my_ticket", "place_bet_sound"));

        t.tap(game.own("_btn_Close_small"));
        // The switch does not outlast the stay: a new entry has the sound on, and the chip can be
        // heard again.
        t.enter(game.code);
        EXPECT_EQ(t.frame(music_btn), 1);
        t.tap("chip_1");
        EXPECT_EQ(t.speaker.played.last(), "coin_click_snd");
    }
}

TEST(CardScreen, NoMorePlayReplacesALateAcceptanceAtTheNextTick) {
    Terminal t;
    t.enter("G-6", 13);
    t.tap("club_14");
    t.server.script("room_lot", {.patch = {{"coupon_code", "T7"}}, .delay = 3500ms});
    t.tap("card16_bet_btn");
    // Bought at 13 left, the ticket is answered at about 9.5, between two ticks, so its message
    // stands until the tick at 9.
    t.wait(3600ms);
    EXPECT_EQ(t.text("card16_info_txt"), "BET ACCEPTED WITH ID: T7");
    t.wait(1s);
    EXPECT_EQ(t.text("card16_info_txt"), "NO MORE PLAY");
}

TEST(CardScreen, TheClockShowsTheLocalTimeFromTheEntryOn) {
    for (const auto& [hour, shown] :
         {std::pair{0, "00:%1 AM"}, {9, "09:%1 AM"}, {12, "12:%1 PM"}, {13, "01:%1 PM"}}) {
        Terminal t({.start = {QDate(2026, 3, 9), QTime(hour, 5)}});
        // Entering with 53 of 60 seconds left is 7 seconds into the period, so a clock started at
        // five past the hour shows 05:07. Midnight is written as 00 and noon as 12.
        t.enter("G-18", 53);
        EXPECT_EQ(t.text("card24_current_date"), "09-03-2026");
        EXPECT_EQ(t.text("card24_current_time"), QString(shown).arg("05:07"));
        t.wait(3s);
        EXPECT_EQ(t.text("card24_current_time"), QString(shown).arg("05:10"));
    }
}

TEST_P(EachCardGame, ClosingAtAnyStepOfADrawLeavesNothingRunning) {
    Terminal t;
    t.logIn();
    // Counted in the lobby before the first entry, so a task that a closed game left behind shows
    // as a surplus.
    const auto idle_tasks = t.scheduler.pending();
    // The steps run from just after zero, through the bonus at 6.5 s, to the result display at 7.5
    // s.
    for (const Duration after_draw : {50ms, 3000ms, 6500ms, 7500ms}) {
        t.enter(game.code, 15);
        t.tap(game.position(0));
        t.tap(game.own("_bet_btn"));
        t.server.casino.arrangeNextDraw(game.code, 0, 2);
        t.waitUntilLeft(0);
        t.wait(after_draw);
        t.tap(game.own("_btn_Close"));
        t.waitFrames(1);
        EXPECT_EQ(t.screen(), lobby_screen);
        EXPECT_EQ(t.scheduler.pending(), idle_tasks);
        EXPECT_TRUE(t.speaker.unstopped.empty());
    }
}

} // namespace
} // namespace tozaro::test
