/*
 * Checks the table of the 160 positions from three sides: its names and factors, the numbers that
 * each position covers, and the places of the touch areas on the screen. An index means the same
 * position throughout, in the layout, in the ticket's bet_values and in the practice server, so
 * moving an entry breaks all of these. The server's own pays function serves as the second opinion
 * on wins and on geometry.
 */
#include "model/roulette/layout.h"
#include "practice_server/roulette.h"
#include "roulette_table.h"

#include <random>

namespace tozaro::test {
namespace {

using roulette::positions;

TEST(RouletteLayout, PositionsHaveTheirPlacesNamesAndFactors) {
    // Samples from the groups of the table, many of them at a group's first or last index, where a
    // missing or extra entry would shift all that follow.
    const struct {
        int index;
        const char* object;
        const char* name;
        int betVal;
    } cases[] = {
        {0, "trio_1", "0,1,2", 12},
        {1, "trio_2", "0,2,00", 12},
        {2, "trio_3", "2,3,00", 12},
        {3, "pt0", "0", 36},
        {40, "pt37", "00", 36},
        {43, "split_2_37", "2,00", 18},
        {45, "split_0_37", "0,00", 18},
        {48, "split_4_5", "4,5", 18},
        {69, "split_35_36", "35,36", 18},
        {81, "split_2_5", "2,5", 18},
        {102, "split_33_36", "33,36", 18},
        {104, "corner_2_3_5_6", "2,3,5,6", 9},
        {124, "corner_32_33_35_36", "32,33,35,36", 9},
        {136, "street_12", "34,35,36", 12},
        {147, "line_11", "Line11", 6},
        {148, "column_1", "Colm1", 3},
        {152, "twelve_2", "Second12", 3},
        {155, "first_19to36", "Second18", 2},
        {156, "odd", "Odd", 2},
        {159, "black", "Black", 2},
    };
    ASSERT_EQ(positions().size(), 160U);
    for (const auto& [index, object, name, betVal] : cases) {
        EXPECT_EQ(positions()[index].object, object);
        EXPECT_EQ(roulette::bet_positions()[index], name);
        EXPECT_EQ(positions()[index].betVal, betVal) << object;
    }
}

/// The positions that win when `number` comes up.
QStringList winnersOf(int number) {
    QStringList objects;
    for (int index = 0; index < 160; ++index) {
        if (roulette::covers(index, number))
            objects += positions()[index].object;
    }
    return objects;
}

/// How many positions a number's place on the table puts it in.
int placesOf(int number) {
    if (number % 37 == 0)
        return 6; // 0 and 00
    // A number's place decides its count. 17, in the middle, has itself, 4 splits, 4 corners, a
    // street, 2 lines and 5 outside bets, 17 in all. 34 is in a far corner and has 2 splits, 1
    // corner and 1 line, which makes 11.
    if (number == 34 || number == 36)
        return 11;
    if (number == 1 || number == 3 || number == 35)
        return 13;
    // Beside its outside bets 2 has 5 splits and all 3 trios, as it borders on both 0 and 00. Like
    // 35 above it would also match the middle row's rule below, so it must be sorted out first.
    if (number == 2)
        return 18;
    return number % 3 == 2 ? 17 : 14;
}

TEST(RouletteLayout, EachNumberWinsOnAsManyPositionsAsItsPlaceOnTheTableGives) {
    int entries = 0;
    for (int number = 0; number < 38; ++number) {
        const int wins = static_cast<int>(winnersOf(number).size());
        entries += wins;
        EXPECT_EQ(wins, placesOf(number)) << number;
    }
    // 2 x 6 + 2 x 11 + 3 x 13 + 18 + 10 x 17 + 20 x 14.
    EXPECT_EQ(entries, 541);
    EXPECT_THAT(winnersOf(0), testing::UnorderedElementsAre("trio_1", "trio_2", "split_0_1",
                                                            "split_0_2", "split_0_37", "pt0"));
    EXPECT_THAT(winnersOf(37), testing::UnorderedElementsAre("trio_2", "trio_3", "split_0_37",
                                                             "split_2_37", "split_3_37", "pt37"));
}

TEST(RouletteLayout, WinsOfRandomBoardsAreThoseThatTheServerWorksOut) {
    // The fixed seed gives the same boards in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> stakes(160);
        std::vector<int> expected(38);
        for (int index = 0; index < 160; ++index) {
            // About a third of the positions get a stake, from 0 to 5000.
            stakes[index] = random() % 3 == 0 ? static_cast<int>(random() % 5001) : 0;
            for (int number = 0; number < 38; ++number)
                expected[number] += stakes[index] * practice::roulette::pays(index, number);
        }
        ASSERT_EQ(roulette::prospectiveWins(stakes), expected);
    }
}

TEST(RouletteLayout, ATouchOnEachPositionStakesItAndNoOther) {
    RouletteTable t;
    for (int index = 0; index < 160; ++index) {
        // Aims at a point and not at the object, so a neighbour lying over the middle would take
        // the stake and show in the ticket. BET then empties the board for the next position.
        t.tapAt(t.bounds("bet_mc." + positions()[index].object).center());
        t.tap("amr_bet_btn");
        std::vector<int> expected(160);
        expected[index] = 1;
        ASSERT_EQ(t.server.last("room_lot").list("bet_values"), expected) << index;
    }
    // The server refuses a ticket whose `win_values` are not its own.
    EXPECT_EQ(t.server.casino.tickets().size(), 160U);
}

TEST(RouletteLayout, InsideBetsLieOnTheEdgesOfTheirNumbers) {
    RouletteTable t;
    // Streets and lines start here. The trios, numbers, splits and corners before it must touch
    // every number they cover.
    constexpr int first_street = 125;
    constexpr int first_outside = 148;
    for (int index = 0; index < first_outside; ++index) {
        const QString name = positions()[index].object;
        const QPointF middle = t.bounds("bet_mc." + name).center();
        for (int number = 0; number < 38; ++number) {
            const QRectF box = t.bounds("glow_mc.pt" + QString::number(number));
            // A street or a line touches only its numbers of the bottom row.
            const bool touches = practice::roulette::pays(index, number) > 0 &&
                                 (index < first_street || number % 3 == 1);
            EXPECT_EQ(box.contains(middle), touches) << name.toStdString() << " and " << number;
        }
    }
}

TEST(RouletteLayout, ColumnsAndDozensLineUpWithTheirNumbers) {
    RouletteTable t;
    for (int number = 1; number <= 36; ++number) {
        const QPointF middle = t.bounds("bet_mc.pt" + QString::number(number)).center();
        // 17 belongs to column 16 % 3 + 1 = 2 and to dozen 16 / 12 + 1 = 2. A column must share
        // the number's height and a dozen its place from left to right.
        const QRectF column = t.bounds("bet_mc.column_" + QString::number((number - 1) % 3 + 1));
        const QRectF dozen = t.bounds("bet_mc.twelve_" + QString::number((number - 1) / 12 + 1));
        EXPECT_TRUE(column.contains(column.center().x(), middle.y())) << number;
        EXPECT_TRUE(dozen.contains(middle.x(), dozen.center().y())) << number;
    }
}

} // namespace
} // namespace tozaro::test
