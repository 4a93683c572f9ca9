/*
 * Converts clock time into draw numbers and draw numbers into results. setTime stores the seconds
 * since the origin and moves the last fixed draw forward; the other time methods derive their
 * answers from those seconds through lastDrawBy. resultOf computes a result afresh at each call,
 * unless arrangeNext has stored one.
 */
#include "practice_server/draws.h"

#include <algorithm>

namespace practice {
namespace {

constexpr int draws_per_bonus = 8;
constexpr int highest_bonus = 5;

/// SplitMix64's step: neighbouring inputs give unrelated outputs.
quint64 scramble(quint64 x) {
    x += 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

} // namespace

Draws::Draws(const QDateTime& start, int period, quint32 seed)
    : origin_(start.toLocalTime().date().startOfDay()), period_(period), seed_(seed) {
    setTime(start);
}

void Draws::setTime(const QDateTime& now) {
    now_ = now.toLocalTime();
    second_ = now.toSecsSinceEpoch() - origin_.toSecsSinceEpoch();
    last_fixed_ = std::max(last_fixed_, lastDrawBy(second_ + fixing_lead));
}

Draw Draws::lastDrawBy(qint64 second) const {
    // Rounds down, where C++ division rounds towards zero: with a period of 60, second -30 gives 0
    // - 1 = -1, not 0.
    return second / period_ - (second % period_ < 0 ? 1 : 0);
}

int Draws::secondsGone() const {
    return static_cast<int>(second_ - lastDrawBy(second_) * period_);
}

Draw Draws::coming() const {
    return lastDrawBy(second_) + 1;
}

Draw Draws::firstOf(QDate day) const {
    // The second is taken off so that a draw at midnight itself belongs to the new day: 86400
    // becomes 86399, whose last draw is 1439, and the answer is 1440.
    return lastDrawBy(origin_.secsTo(day.startOfDay()) - 1) + 1;
}

QDateTime Draws::timeOf(Draw draw) const {
    return origin_.addSecs(draw * period_);
}

QString Draws::shortTimeOf(Draw draw) const {
    return timeOf(draw).time().toString(period_ % 60 == 0 ? u"HH:mm" : u"HH:mm:ss");
}

Result Draws::resultOf(const Game& game, Draw draw) const {
    if (const auto found = arranged_.find({game.code, draw}); found != arranged_.end())
        return found->second;

    quint64 state = scramble(seed_);
    for (const QChar character : game.code)
        state = scramble(state ^ character.unicode());
    // Mixes in the draw's absolute time, not its bare number, so a server started on another day
    // computes the same results for the same seed and period.
    state ^= static_cast<quint64>(origin_.date().toJulianDay() * 86400 + draw * period_);
    const auto roll = [&state](int sides) {
        state = scramble(state);
        return static_cast<int>(state % static_cast<quint64>(sides));
    };

    Result result{.number = roll(game.numbers)};
    // One draw in eight or so gets a bonus, from 2 to 5; the others keep 1.
    if (game.has_bonus && roll(draws_per_bonus) == 0)
        result.bonus = 2 + roll(highest_bonus - 1);
    return result;
}

void Draws::arrangeNext(const Game& game, Result result) {
    arranged_[{game.code, last_fixed_ + 1}] = {result.number, game.has_bonus ? result.bonus : 1};
}

} // namespace practice
