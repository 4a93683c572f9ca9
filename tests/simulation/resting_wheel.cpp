/*
 * Reads what the wheels or the ball show and compares it with a result, choosing the comparisons
 * by what the game has: digit wheels, a ball or cards.
 */
#include "simulation/resting_wheel.h"

#include "support/drawn.h"

namespace tozaro::test {
namespace {

void expectDigits(Terminal& t, const QStringList& rings, const Value& result) {
    QString drawn;
    for (const QString& ring : rings)
        drawn += drawnUnderPointer(t, ring);
    // Two rings give "99", so results up to 99 are compared, and 7 must be drawn as 07.
    const int highest = QString(rings.size(), '9').toInt();
    if (const auto number = result.wholeUpTo(highest)) {
        EXPECT_EQ(drawn, padded(*number, static_cast<int>(rings.size())));
    }
}

} // namespace

void expectWheelRestsOn(Terminal& t, const KnownGame& game, const Value& result) {
    if (!game.digit_wheels.isEmpty())
        expectDigits(t, game.digit_wheels, result);
    // 37 stands for 00, which keeps it apart from a plain 0.
    if (const auto number = result.wholeUpTo(37); number && game.has_ball) {
        EXPECT_EQ(numberAtBall(t), number == 37 ? "00" : QString::number(*number));
    }
    if (const std::optional<CardFacts>& deck = game.card_facts) {
        if (const auto card = result.wholeUpTo(deck->cards() - 1)) {
            EXPECT_EQ(cardUnderPointer(t), deck->face(*card));
        }
    }
}

} // namespace tozaro::test
