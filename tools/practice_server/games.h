#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace practice {

using Stakes = std::vector<int>;

/// One of the lists of stakes that a game's ticket consists of.
struct StakeList {
    QString field;      ///< its name in a purchase and in a ticket's details
    QString win_member; ///< its name in the details' `win_amount`, where a game has several lists
    int positions;
    /// The multiple of its stake that a position pays on a drawn number; 0 when it loses.
    std::function<int(int position, int number)> pays;

    double win(const Stakes& stakes, int number) const;
};

/// A further history list that holds some of the digits of each result.
struct DigitHistory {
    QString member;
    int divisor;
    int modulus;
};

struct Game {
    QString code;
    int numbers; ///< results run from 0 to one below this
    std::vector<StakeList> lists;
    std::vector<DigitHistory> digit_histories = {};
    bool has_bonus = true;
    bool counts_on_by_itself = false; ///< the terminal adds 1 to a result's `play_count`
    bool sends_win_values = false;    ///< a purchase states what each result would win
    bool cancel_sets_status = false;  ///< the terminal judges a cancel by `status`
};

/// Null for an unknown code.
const Game* findGame(const QString& code);

} // namespace practice
