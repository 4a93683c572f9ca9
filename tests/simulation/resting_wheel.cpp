#include "simulation/resting_wheel.h"

#include "games/cards/card_games.h"

namespace tozaro::test {
namespace {

void expectDigits(Terminal& t, const QStringList& rings, const Value& result) {
    QString drawn;
    for (const QString& ring : rings)
        drawn += drawnUnderPointer(t, ring);
    const int highest = QString(rings.size(), '9').toInt();
    if (const auto number = result.wholeUpTo(highest)) {
        EXPECT_EQ(drawn, padded(*number, static_cast<int>(rings.size())));
    }
}

} // namespace

void expectWheelRestsOn(Terminal& t, const KnownGame& game, const Value& result) {
    static const QMap<QString, QStringList> digit_rings{
        {"G-1", {"mono_wheel"}},
        {"G-3", {"double_wheel1", "double_wheel2"}},
        {"G-4", {"tripple_wheel1", "tripple_wheel2", "tripple_wheel3"}}};
    if (digit_rings.contains(game.code))
        expectDigits(t, digit_rings[game.code], result);

    if (const auto number = result.wholeUpTo(37); number && game.code == "G-12") {
        EXPECT_EQ(numberAtBall(t), number == 37 ? "00" : QString::number(*number));
    }
    for (const CardGameFacts& cards : {cards12, cards16, cards52, cards20, cards24}) {
        if (const auto card = result.wholeUpTo(cards.cards() - 1);
            card && game.code == cards.code) {
            EXPECT_EQ(cardUnderPointer(t), cards.face(*card));
        }
    }
}

} // namespace tozaro::test
