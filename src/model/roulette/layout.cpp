/*
 * Builds the table of betting positions once and answers from it which numbers a position covers
 * and what it pays. The builders append in a fixed order, and an index into positions() is also
 * the index of a stake, so moving a push_back or a loop would attach stakes to other positions.
 * Number lists must stay ascending because covers searches them by halves. Wins for a drawn number
 * are summed over the whole table.
 */
#include "model/roulette/layout.h"

#include <algorithm>

namespace tozaro::roulette {
namespace {

using Numbers = std::vector<int>;

// Must stay ascending for the binary search in colourOf.
constexpr std::array red_values{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
constexpr int highest = 36;
constexpr int streets = 12;

Numbers series(int first, int count, int step = 1) {
    Numbers numbers(count);
    for (int index = 0; index < count; ++index)
        numbers[index] = first + index * step;
    return numbers;
}

// Erasing from an ascending series leaves the rest in order, as covers needs.
Numbers allOf(Colour colour) {
    Numbers numbers = series(1, highest);
    std::erase_if(numbers, [colour](int number) { return colourOf(number) != colour; });
    return numbers;
}

bool endsStreet(int number) {
    return number % 3 == 0;
}

// The payout follows from the size: one number pays 36, a split 18, a corner 9 and a dozen 3. The
// list must not be empty, and the sizes used here all divide 36 evenly.
Position named(const QString& object, const QString& name, const Numbers& numbers) {
    return {object, name, numbers, highest / static_cast<int>(numbers.size())};
}

/// A position that goes by the list of its numbers.
Position listed(const QString& object, const Numbers& numbers) {
    QStringList texts;
    for (const int number : numbers)
        texts += written(number);
    return named(object, texts.join(','), numbers);
}

/// A split or a corner, whose object is named after its numbers as well.
Position between(QString kind, const Numbers& numbers) {
    // The object name takes the raw number while the ticket name takes the written one: 0 with
    // double zero is split_0_37 but reads 0,00.
    for (const int number : numbers)
        kind += '_' + QString::number(number);
    return listed(kind, numbers);
}

void addTriosAndStraightUps(std::vector<Position>& table) {
    table.push_back(listed("trio_1", {0, 1, 2}));
    table.push_back(listed("trio_2", {0, 2, double_zero}));
    table.push_back(listed("trio_3", {2, 3, double_zero}));
    // Runs up to 37, so double zero gets its own position, pt37, named 00.
    for (int number = 0; number < number_count; ++number)
        table.push_back(listed("pt" + QString::number(number), {number}));
}

void addSplitsAndCorners(std::vector<Position>& table) {
    // The pairs that touch 0 or double zero do not follow the grid of threes, so they are spelled
    // out.
    for (const Numbers& pair :
         {Numbers{0, 1}, {0, 2}, {2, double_zero}, {3, double_zero}, {0, double_zero}})
        table.push_back(between("split", pair));
    // Neighbours within a street: 1 pairs with 2 and 2 with 3, but 3 ends its street and does not
    // pair with 4. That makes 24 splits.
    for (const int number : series(1, highest)) {
        if (!endsStreet(number))
            table.push_back(between("split", series(number, 2)));
    }
    // Neighbours across streets, column by column: 1 with 4, 4 with 7, up to 31 with 34. Stopping
    // one street short keeps the partner within 36, for 33 splits.
    for (const int column : series(1, 3)) {
        for (const int number : series(column, streets - 1, 3))
            table.push_back(between("split", series(number, 2, 3)));
    }
    // Each corner is named by its lowest number, so 1 gives 1, 2, 4 and 5. The last is 32, which
    // reaches 36.
    for (const int number : series(1, highest - 3)) {
        if (!endsStreet(number))
            table.push_back(between("corner", {number, number + 1, number + 3, number + 4}));
    }
}

void addStreetsAndLines(std::vector<Position>& table) {
    for (const int k : series(1, streets))
        table.push_back(listed("street_" + QString::number(k), series(3 * k - 2, 3)));
    // Lines overlap by a street: the first covers 1 to 6, the second 4 to 9, and the eleventh ends
    // at 36.
    for (const int k : series(1, streets - 1)) {
        const QString serial = QString::number(k);
        table.push_back(named("line_" + serial, "Line" + serial, series(3 * k - 2, 6)));
    }
}

void addOutsideBets(std::vector<Position>& table) {
    for (const int k : series(1, 3)) {
        const QString serial = QString::number(k);
        table.push_back(named("column_" + serial, "Colm" + serial, series(k, streets, 3)));
    }
    table.push_back(named("twelve_1", "First12", series(1, 12)));
    table.push_back(named("twelve_2", "Second12", series(13, 12)));
    table.push_back(named("twelve_3", "Third12", series(25, 12)));
    table.push_back(named("first_1to18", "First18", series(1, 18)));
    table.push_back(named("first_19to36", "Second18", series(19, 18)));
    table.push_back(named("odd", "Odd", series(1, 18, 2)));
    table.push_back(named("even", "Even", series(2, 18, 2)));
    table.push_back(named("red", "Red", allOf(Colour::red)));
    table.push_back(named("black", "Black", allOf(Colour::black)));
}

} // namespace

const std::vector<Position>& positions() {
    // Initialised on the first call and shared from then on, so references to it stay valid while
    // the program runs. The four steps add 41, 84, 23 and 12 entries.
    static const std::vector<Position> all = [] {
        std::vector<Position> table;
        addTriosAndStraightUps(table);
        addSplitsAndCorners(table);
        addStreetsAndLines(table);
        addOutsideBets(table);
        return table;
    }();
    return all;
}

QStringList bet_positions() {
    QStringList names;
    for (const Position& position : positions())
        names += position.name;
    return names;
}

Colour colourOf(int number) {
    // The zeros must be taken out first, or they would count as black for not being among the
    // reds.
    if (number == 0 || number == double_zero)
        return Colour::green;
    return std::ranges::binary_search(red_values, number) ? Colour::red : Colour::black;
}

QString colourName(int number) {
    const Colour colour = colourOf(number);
    return colour == Colour::green ? "green" : colour == Colour::red ? "red" : "black";
}

QString written(int number) {
    return number == double_zero ? "00" : QString::number(number);
}

int neighbour(int number, int steps) {
    const auto place = std::ranges::find(wheel_order, number) - wheel_order.begin();
    // Adding number_count keeps the sum from going negative for steps down to -38: one step before
    // 0 is (0 - 1 + 38) % 38 = 37, the last place, which holds 2.
    return wheel_order.at((place + steps + number_count) % number_count);
}

bool covers(int index, int number) {
    return std::ranges::binary_search(positions().at(index).numbers, number);
}

int tempWin_calc_fn(const std::vector<int>& stakes, int number) {
    int win = 0;
    for (int index = 0; index < std::ssize(stakes); ++index) {
        // With 1 on pt17 and 2 on a split that holds 17, the number 17 wins 36 + 36 = 72. The
        // stakes must not outnumber the positions, or at() in covers throws.
        if (covers(index, number))
            win += stakes[index] * positions()[index].betVal;
    }
    return win;
}

std::vector<int> prospectiveWins(const std::vector<int>& stakes) {
    std::vector<int> wins(number_count);
    for (int number = 0; number < number_count; ++number)
        wins[number] = tempWin_calc_fn(stakes, number);
    return wins;
}

} // namespace tozaro::roulette
