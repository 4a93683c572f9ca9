#pragma once

#include "support/known_games.h"

namespace tozaro::test {

/// Touches any control at any moment, with a liking for staking and buying.
class RandomPlayer {
public:
    RandomPlayer(Terminal& terminal, Random& random) : t_(terminal), random_(random) {}

    void act();
    /// Lets go of whatever is held down.
    void letGo();
    [[nodiscard]] bool isHolding() const { return holding_; }

    /// The hand is on the game's bet button, or has just left it.
    bool asks_to_buy = false;
    int touches = 0;

private:
    void actInLobby();
    void actInGame(const KnownGame& game);
    std::optional<QPointF> anyControl();
    void touch(QPointF stage_point);
    void tap(const QString& path);
    bool byChance(double probability) { return random_.fraction() < probability; }

    Terminal& t_;
    Random& random_;
    bool holding_ = false;
};

} // namespace tozaro::test
