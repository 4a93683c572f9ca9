#pragma once

#include "practice_server/games.h"

#include <QDateTime>

#include <map>

namespace practice {

struct Result {
    int number = 0;
    int bonus = 1;

    bool operator==(const Result&) const = default;
};

/// Draw n takes place n periods after the midnight that began the server's first day; the draws
/// before that count down from 0. All games draw at the same moments.
using Draw = qint64;

/// When the draws are and how they come out. A result is a function of the seed, the game and the
/// draw, so every past day has its results and none needs storing.
class Draws {
public:
    /// So many seconds before a draw its result is fixed and its sale ends.
    static constexpr int fixing_lead = 5;

    Draws(const QDateTime& start, int period, quint32 seed);

    void setTime(const QDateTime& now);
    const QDateTime& now() const { return now_; }
    int period() const { return period_; }
    int secondsGone() const;
    int secondsLeft() const { return period_ - secondsGone(); }

    /// The draw that ends the running period.
    Draw coming() const;
    /// Never goes back, even if the clock does: a result that has been told stays off sale.
    Draw lastFixed() const { return last_fixed_; }
    bool isFixed(Draw draw) const { return draw <= last_fixed_; }
    Draw firstOf(QDate day) const;

    QDateTime timeOf(Draw draw) const;
    /// "14:05", with seconds only if the period needs them.
    QString shortTimeOf(Draw draw) const;
    /// The number by which players know a draw.
    static qint64 serialOf(Draw draw) { return 100000 + draw; }

    Result resultOf(const Game& game, Draw draw) const;
    void arrangeNext(const Game& game, Result result);

private:
    Draw lastDrawBy(qint64 second) const;

    QDateTime origin_;
    int period_;
    quint32 seed_;
    QDateTime now_;
    qint64 second_ = 0; ///< whole seconds since the origin
    Draw last_fixed_ = 0;
    std::map<std::pair<QString, Draw>, Result> arranged_;
};

} // namespace practice
