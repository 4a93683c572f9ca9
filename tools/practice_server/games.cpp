/*
 * Defines the games as data: how many results each has, which stake lists it takes and what a
 * position pays for a result. A payout is a function of position and result, which StakeList::win
 * sums over the stakes placed. findGame hands out pointers into one table that is built once.
 */
#include "practice_server/games.h"

#include "practice_server/roulette.h"

#include <algorithm>

namespace practice {
namespace {

/// Stakes on the digits of the result that `divisor` and `positions` cut out.
StakeList digits(const QString& field, const QString& win_member, int divisor, int positions) {
    // A win pays 9, 90 or 900 times the stake for 10, 100 or 1000 positions. With divisor 1 and
    // 100 positions, result 473 gives 73, so a stake of 2 there wins 180. The lambda copies its
    // values because it outlives this call.
    return {field, win_member, positions, [=](int position, int number) {
                return position == number / divisor % positions ? positions / 10 * 9 : 0;
            }};
}

Game cards(const QString& code, int count, int multiple) {
    const auto pays = [=](int position, int number) { return position == number ? multiple : 0; };
    // Positions and results share the range 0 to count - 1, so exactly one position wins: in G-5,
    // 3 staked on position 7 brings 30 if 7 is drawn.
    return {.code = code, .numbers = count, .lists = {{"bet_values", {}, count, pays}}};
}

std::vector<Game> makeGames() {
    return {
        {.code = "G-1",
         .numbers = 10,
         .lists = {digits("bet_values", {}, 1, 10)},
         .cancel_sets_status = true},
        {.code = "G-3",
         .numbers = 100,
         .lists = {digits("andarbet", "andar_win", 1, 10), digits("baharbet", "bahar_win", 10, 10),
                   digits("doublebet", "double_win", 1, 100)},
         .digit_histories = {{"history_andar", 1, 10}, {"history_bahar", 10, 10}},
         .counts_on_by_itself = true},
        {.code = "G-4",
         .numbers = 1000,
         .lists = {digits("single_bet", "single_won", 1, 10),
                   digits("double_bet", "double_won", 1, 100),
                   digits("triple_bet", "triple_won", 1, 1000)},
         .digit_histories = {{"history_single", 1, 10}, {"history_double", 1, 100}},
         .counts_on_by_itself = true},
        cards("G-5", 12, 10),
        cards("G-6", 16, 14),
        cards("G-17", 20, 18),
        cards("G-18", 24, 21),
        cards("G-7", 52, 45),
        {.code = "G-12",
         .numbers = roulette::numbers,
         .lists = {{"bet_values", {}, roulette::positions, roulette::pays}},
         .has_bonus = false,
         .sends_win_values = true},
    };
}

} // namespace

double StakeList::win(const Stakes& stakes, int number) const {
    double sum = 0;
    for (int position = 0; position < positions; ++position) {
        // Reads every position, so stakes needs at least that many entries.
        if (const double stake = stakes[position]; stake > 0)
            sum += stake * pays(position, number);
    }
    return sum;
}

const Game* findGame(const QString& code) {
    // Built at the first call and never changed, so the pointers returned, and the references
    // Form::game() makes of them, last as long as the program runs.
    static const std::vector<Game> games = makeGames();
    const auto found = std::ranges::find(games, code, &Game::code);
    return found == games.end() ? nullptr : &*found;
}

} // namespace practice
