// Whatever texts the server sends a game, its labels hold no more of them than their boxes show.

#include "support/known_games.h"
#include "support/long_texts.h"

#include <QJsonArray>

namespace tozaro::test {
namespace {

TEST(LongTexts, EachGameHoldsTheTimesOfItsStartAndItsDrawsCutToTheirBoxes) {
    const QString text = megabyteOfWords();
    // The prefix makes the second round's text differ from the first, so the later check cannot
    // pass on a label still filled from entering.
    const QString later = "Later " + text;
    QJsonArray times;
    for (int draw = 0; draw < 12; ++draw)
        times.append(text);
    Terminal t;
    for (const KnownGame& game : knownGames()) {
        SCOPED_TRACE(game.name.toStdString());
        // Each script is set before the step that needs its answer: this one before entering,
        // `room_win` before the countdown ends. All twelve times are as long as the single one, so
        // no history label gets by with a short text.
        t.server.script("game_start",
                        {.patch = {{"next_drawtime", text}, {"history_time", times}}});
        t.enter(game.code, 15);
        ASSERT_EQ(t.screen(), game.screen);
        expectHeldCut(t[game.next_draw_txt], text);
        expectEveryTextWithinItsBox(t);

        t.server.script("room_win",
                        {.patch = {{"next_coupon_time", later}, {"history_time", times}}});
        t.waitUntilLeft(0);
        t.waitFor([&] { return isBettingOpen(t); });
        expectHeldCut(t[game.next_draw_txt], later);
        expectEveryTextWithinItsBox(t);
        t.screenshot("long-times-" + game.name);
        t.tap(game.close_btn);
    }
}

} // namespace
} // namespace tozaro::test
