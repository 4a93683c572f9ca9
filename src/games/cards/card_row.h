#pragma once

#include "games/bet_buttons.h"
#include "games/cards/card_board.h"
#include "games/game_row.h"

namespace tozaro::cards {

/// How a rank picture's frame follows from a card's rank field.
enum class RankFrames {
    court_letter, ///< 11 is the label "J"
    number,       ///< 11 is frame 11
    l_label,      ///< "J" is the label "LJ"
};

enum class Countdown {
    seconds, ///< "75" in `timer_mc`, with its bar
    minutes, ///< "01:15" in `timer_txt`
};

/// The moments at which the last win is taken off `win_txt`.
struct WinTextRules {
    /// 40 seconds into the period.
    bool zeroed_mid_period = false;
    /// When the result display ends, and again at each scene reset.
    bool zeroed_after_display = false;
    bool emptied_at_spin = false;
};

/// Everything in which one card game differs from the other four. What follows from the layout
/// alone (the sound switch, the stake marks, where messages go) follows from `deck`.
struct CardRow : GameRow {
    explicit CardRow(Deck cards) : deck(std::move(cards)) {}

    Deck deck;
    ForBetButtons<QString> captions;
    StakeLimits limits;
    /// How many cards each random-pick button stakes.
    std::vector<int> random_picks;
    int history_slots = 10;
    RankFrames rank_frames = RankFrames::l_label;
    Countdown countdown = Countdown::seconds;
    WinTextRules win_text;
    /// The bonus window goes to its resting place also when there is no bonus.
    bool keeps_plain_bonus = false;
    bool banner_tells_win = false;
    bool has_win_ground = true;
    bool has_clock = false;

    [[nodiscard]] bool inLines() const { return deck.layout() == Layout::line; }
    /// The name of one of the game's own objects: "_bet_btn" gives "card12_bet_btn".
    [[nodiscard]] QString own(const QString& ending) const { return descriptor.prefix + ending; }
};

/// The rows of the five games.
const std::vector<CardRow>& cardRows();

} // namespace tozaro::cards
