#pragma once

#include "games/bet_buttons.h"
#include "games/game_row.h"
#include "model/cards/card_board.h"
#include "model/cards/deck.h"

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

/// What a card game says beyond the messages of every game. An empty text is not said.
struct CardMessages {
    /// In the message line, when a chip is chosen or placed.
    QString place_chips;
    /// In the message line, at a result that wins nothing.
    QString no_win;
    /// In the message line, before the amount of a win.
    QString won;
    /// A refused chip is told in the message line. Otherwise the banner tells it, and a short
    /// balance shows its label "top_up".
    bool refusals_in_line = false;
    /// A double that the balance does not cover is told as a refused chip is.
    bool double_tells_short_balance = true;
};

/// Everything in which one card game differs from the other four. What follows from the layout
/// alone (the names of the cards and lines, the stake marks) follows from `deck`.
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
    /// A slot of the history strip shows its bonus picture also for a bonus of 1.
    bool strip_shows_plain_bonus = false;
    /// `highlight_mc` plays on the result and rests on its last frame when the display ends;
    /// otherwise it stays hidden.
    bool highlights_result = false;
    bool banner_tells_win = false;
    bool has_win_ground = true;
    bool has_clock = false;
    /// The switch `_music_btn`, which silences the game's own sounds.
    bool has_sound_switch = false;
    CardMessages says;
    /// The message line shows `no_more_text` again at each tick while betting is closed.
    bool repeats_no_more = false;

    [[nodiscard]] bool inLines() const { return deck.layout() == Layout::line; }
    /// The name of one of the game's own objects: "_bet_btn" gives "card12_bet_btn".
    [[nodiscard]] QString own(const QString& ending) const { return descriptor.prefix + ending; }
};

/// The rows of the five games.
const std::vector<CardRow>& cardRows();

} // namespace tozaro::cards
