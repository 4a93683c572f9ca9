/*
 * Works out roulette payouts from a table that lists the numbers each position covers. The table
 * is built once, inside bets first, and a position is simply an index into it, so the order of the
 * insertions must match the order of a ticket's stakes.
 */
#include "practice_server/roulette.h"

#include <set>
#include <vector>

namespace practice::roulette {
namespace {

using Covered = std::set<int>;
using Table = std::vector<Covered>;

constexpr int double_zero = 37;

// For example, `run(3, 12, 3)` gives 3, 6, 9 and so on up to 36.
Covered run(int first, int count, int step = 1) {
    Covered covered;
    for (int i = 0; i < count; ++i)
        covered.insert(first + i * step);
    return covered;
}

void addInsideBets(Table& table) {
    table.insert(table.end(), {{0, 1, 2}, {0, 2, double_zero}, {2, 3, double_zero}});
    for (int n = 0; n < numbers; ++n)
        table.push_back({n});
    table.insert(table.end(),
                 {{0, 1}, {0, 2}, {2, double_zero}, {3, double_zero}, {0, double_zero}});
    for (int n = 1; n <= 35; ++n) {
        // Numbers lie three to a row, so a multiple of 3 ends its row: 3 and 4 are not neighbours.
        if (n % 3 != 0)
            table.push_back({n, n + 1});
    }
    for (int column = 1; column <= 3; ++column) {
        for (int n = column; n <= 33; n += 3)
            table.push_back({n, n + 3});
    }
    for (int n = 1; n <= 32; ++n) {
        if (n % 3 != 0)
            table.push_back({n, n + 1, n + 3, n + 4});
    }
    for (int n = 1; n <= 34; n += 3)
        table.push_back(run(n, 3));
    for (int n = 1; n <= 31; n += 3)
        table.push_back(run(n, 6));
}

void addOutsideBets(Table& table) {
    const Covered red{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    Covered black = run(1, 36);
    std::erase_if(black, [&](int n) { return red.contains(n); });

    table.insert(table.end(), {run(1, 12, 3), run(2, 12, 3), run(3, 12, 3)}); // columns
    table.insert(table.end(), {run(1, 12), run(13, 12), run(25, 12)});        // dozens
    table.insert(table.end(), {run(1, 18), run(19, 18), run(1, 18, 2), run(2, 18, 2), red, black});
}

/// What each position covers, in the order in which a ticket lists its stakes.
Table makeTable() {
    Table table;
    addInsideBets(table);
    addOutsideBets(table);
    return table;
}

} // namespace

int pays(int position, int number) {
    static const Table table = makeTable();
    const Covered& covered = table.at(position);
    // One number pays 36, a pair 18, a dozen 3 and red 2. Each size used divides 36, so nothing is
    // rounded. A position outside the table makes `at` throw.
    return covered.contains(number) ? 36 / static_cast<int>(covered.size()) : 0;
}

} // namespace practice::roulette
