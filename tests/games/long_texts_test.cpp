// Whatever texts the server sends a game, its labels hold no more of them than their boxes show.

#include "support/known_games.h"
#include "support/long_texts.h"

#include <QJsonArray>

namespace tozaro::test {
namespace {

/// Where each game writes the time of the next draw.
const QMap<QString, QString> next_draw_txt{
    {"G-1", "nextDraw_time"},    {"G-3", "double_nextDraw_time1"}, {"G-4", "nextDraw_time1"},
    {"G-5", "card12_DrawTime"},  {"G-6", "card16_DrawTime"},       {"G-7", "card52_DrawTime"},
    {"G-17", "card20_DrawTime"}, {"G-12", "amr_DrawTime"},         {"G-18", "card24_DrawTime"}};

TEST(LongTexts, EachGameHoldsTheTimesOfItsStartAndItsDrawsCutToTheirBoxes) {
    const QString text = megabyteOfWords();
    const QString later = "Later " + text;
    QJsonArray times;
    for (int draw = 0; draw < 12; ++draw)
        times.append(text);
    Terminal t;
    for (const KnownGame& game : knownGames()) {
        SCOPED_TRACE(game.name.toStdString());
        t.server.script("game_start",
                        {.patch = {{"next_drawtime", text}, {"history_time", times}}});
        t.enter(game.code, 15);
        ASSERT_EQ(t.screen(), game.screen);
        expectHeldCut(t[next_draw_txt[game.code]], text);
        expectEveryTextWithinItsBox(t);

        t.server.script("room_win",
                        {.patch = {{"next_coupon_time", later}, {"history_time", times}}});
        t.waitUntilLeft(0);
        t.waitFor([&] { return isBettingOpen(t); });
        expectHeldCut(t[next_draw_txt[game.code]], later);
        expectEveryTextWithinItsBox(t);
        t.screenshot("long-times-" + game.name);
        t.tap(game.close_btn);
    }
}

} // namespace
} // namespace tozaro::test
