#pragma once

#include <QStringList>

#include <array>
#include <vector>

/// The fixed tables of American Roulette. A number is 0 to 36, or 37 for double zero.
namespace tozaro::roulette {

inline constexpr int double_zero = 37;
inline constexpr int number_count = 38;

/// The numbers round the wheel, clockwise.
inline constexpr std::array<int, number_count> wheel_order{
    0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
    37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};

inline constexpr std::initializer_list<int> chip_values{1, 2, 5, 10, 50, 100, 500, 1000};

enum class Colour { green, red, black };

/// A spot of the table that takes chips.
struct Position {
    /// Its name among the children of `bet_mc`.
    QString object;
    /// What a ticket's details call it.
    QString name;
    /// The numbers that it covers, ascending.
    std::vector<int> numbers;
    /// What each unit staked pays when one of them is drawn.
    int betVal = 0;
};

/// All 160, in the order in which a ticket lists its stakes.
const std::vector<Position>& positions();
/// The `name` of each position, in that order.
QStringList bet_positions();

Colour colourOf(int number);
/// "green", "red" or "black", as the art and the voices call it.
QString colourName(int number);
/// A number as the player reads it: 37 is "00".
QString written(int number);
/// The number that lies `steps` pockets further round the wheel; before it when negative.
int neighbour(int number, int steps);

/// Whether the position at `index` wins when `number` is drawn.
bool covers(int index, int number);
/// What the stakes, one for each position, would win on one number.
int tempWin_calc_fn(const std::vector<int>& stakes, int number);
/// The same for each number in turn.
std::vector<int> prospectiveWins(const std::vector<int>& stakes);

} // namespace tozaro::roulette
