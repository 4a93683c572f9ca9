/*
 * Runs the same betting and drawing rules against each known game that has a hundred-cell grid.
 * The `GridGames` fixture turns its parameter into a `GridGameCase`, which supplies object names
 * and ring count, so the tests name no game themselves. Tests set balance, chip and server script
 * first, then tap cells, rows, columns or picks and compare the labels of the cells with the
 * balance and the total. The ring tests read the drawn digits from the scene and watch the
 * rotation frame by frame. Games may have different numbers of rings, so results are built from
 * `game.rings()` or read from the last ring backwards.
 */
#include "grid_games.h"
#include "support/drawn.h"

namespace tozaro::test {
namespace {

using Stakes = std::map<int, int>;
using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

INSTANTIATE_TEST_SUITE_P(Both, GridGames, testing::ValuesIn(gridGames()), nameOf);

// Callers first let the countdown reach 0, so the text found belongs to the round after the draw
// and not to the betting before it.
void waitForBetting(Terminal& t, const GridGameCase& game) {
    t.waitFor([&] { return t.text(game.banner_txt) == "PLACE YOUR CHIPS"; });
}

TEST_P(GridGames, CellsStopAtTheirCapsAndTheTooltipTellsTheWin) {
    Terminal t({.casino = {.balance = 20000}});
    t.enter(game.code);
    t.tap(game.chipWorth(500));
    const struct {
        QString cell;
        int taps;
        QStringList tooltip;
    } cases[] = {{gridCell(7), 2, {"07", "1000", "90000"}},
                 {game.units(7), 20, {"7", "10000", "90000"}}};
    for (const auto& [cell, taps, tooltip] : cases) {
        t.tap(cell, taps);
        // Clearing the record here isolates the next press, which is beyond the cap: it sounds but
        // leaves the stake as it is. It is a press and not a tap because the tooltip disappears on
        // release.
        t.speaker.played.clear();
        t.press(cell);
        EXPECT_EQ(t.speaker.played, QStringList{"coin_sound"});
        EXPECT_EQ(
            (QStringList{t.text(game.tooltip + ".tool_no"), t.text(game.tooltip + ".tool_play"),
                         t.text(game.tooltip + ".tool_win")}),
            tooltip);
        EXPECT_EQ(t.text(cell + ".no_txt"), tooltip[0]);
        EXPECT_EQ(t.text(cell + ".value_txt"), tooltip[1]);
        t.release();
        EXPECT_FALSE(t.shown(game.tooltip));
    }
    EXPECT_EQ(t.text(game.total_txt), "11000");
    EXPECT_EQ(t.text(game.balance_txt), "9000.00");

    t.tap(game.prefix + "_clear_btn");
    // `stakesShown` reads the grid alone; the full balance is what proves that the units cell was
    // cleared too.
    EXPECT_EQ(t.text(game.balance_txt), "20000.00");
    EXPECT_THAT(stakesShown(t), IsEmpty());
}

TEST_P(GridGames, TheTooltipKeepsClearOfItsCellAndWithinTheStage) {
    Terminal t;
    t.enter(game.code);
    for (const QString& cell : {game.units(0), game.units(9), gridCell(0), gridCell(99)}) {
        // The box shrinks by one unit on each side so that its corners lie inside the cell and a
        // press there hits it. The four cells stand at the ends of their ranges, where the tooltip
        // has the least room.
        const QRectF box = t.bounds(cell).adjusted(1, 1, -1, -1);
        for (const QPointF corner : {box.topLeft(), box.bottomRight()}) {
            t.hand.down(corner);
            const QRectF tip = t.bounds(game.tooltip + ".plate");
            EXPECT_TRUE(t.shown(game.tooltip));
            EXPECT_EQ(t[game.tooltip].position(), corner);
            EXPECT_FALSE(tip.intersects(box));
            EXPECT_TRUE(QRectF(QPointF(), Stage::size).contains(tip));
            t.release();
        }
    }
}

TEST_P(GridGames, ALineNeedsMoreThanAChipAndFillsFromItsLowestNumber) {
    Terminal t({.casino = {.balance = 50}});
    t.enter(game.code);
    t.speaker.played.clear();
    t.tap(game.chipWorth(50));
    // The balance of 50 would pay for one chip of 50, yet the line takes nothing and stays silent.
    t.tap(game.row(3));
    EXPECT_THAT(stakesShown(t), IsEmpty());
    EXPECT_THAT(t.speaker.played, IsEmpty());

    t.tap(game.chipWorth(20));
    // With chips of 20 the balance of 50 covers cells 3 and 13 and leaves 10. Holding on for a
    // second adds nothing, the line sounds once and not per cell, and a partly filled column does
    // not stay lit.
    t.press(game.column(3));
    t.wait(1s);
    t.release();
    EXPECT_EQ(stakesShown(t), (Stakes{{3, 20}, {13, 20}}));
    EXPECT_EQ(t.speaker.count("coin_sound"), 1);
    EXPECT_EQ(t.frame(game.column(3)), 1);
    EXPECT_EQ(t.text(game.balance_txt), "10.00");
}

TEST_P(GridGames, AHoldEndsOnReleaseOnSlidingOffAndWhenBettingCloses) {
    for (const Hand::Tool tool : {Hand::Tool::finger, Hand::Tool::mouse}) {
        Terminal t;
        t.hand.tool = tool;
        t.enter(game.code, 20);
        t.tap(game.chipWorth(1));
        t.press(game.row(2));
        // One millisecond before the third period ends, the cell has the chip of the press and two
        // repeats. The next millisecond brings the fourth: 10 cells x 4 = 40.
        t.wait(3 * game.hold_period - 1ms);
        EXPECT_EQ(stakeShown(t, gridCell(29)), 3);
        t.wait(1ms);
        t.release();
        t.wait(1s);
        EXPECT_EQ(t.text(game.total_txt), "40");

        t.press(game.column(5));
        // The column gets the press and one repeat, 10 x 2 = 20 more. Cell 25 lies in both lines,
        // so it holds 4 + 2 = 6.
        t.wait(game.hold_period);
        t.moveTo(game.column(6));
        t.wait(1s);
        t.release();
        EXPECT_EQ(t.text(game.total_txt), "60");
        EXPECT_EQ(stakeShown(t, gridCell(25)), 6);

        t.press(game.row(9));
        t.waitUntilLeft(11);
        // The total is read and not calculated, since the number of repeats until closing depends
        // on the game's hold period.
        const QString at_closing = t.text(game.total_txt);
        t.wait(1s);
        EXPECT_EQ(t.text(game.total_txt), at_closing);
        t.release();
    }
}

TEST_P(GridGames, ASelectorLightsItsLineUnderTheMouseAndStaysLitOnlyWhenFull) {
    Terminal t;
    t.hand.tool = Hand::Tool::mouse;
    t.enter(game.code);
    t.tap(game.chipWorth(5));
    t.tap(gridCell(37));
    // Hovering makes all ten cells of the column show a stake: 37 its 5, the others "0".
    t.moveTo(game.column(7));
    EXPECT_EQ(t.frame(game.column(7)), 2);
    EXPECT_THAT(stakesShown(t), SizeIs(10));
    EXPECT_EQ(stakeShown(t, gridCell(97)), 0);

    // Row 0 gets a chip on each of its ten cells, so it stays lit after the mouse leaves. Column 7
    // has stakes on 7 and 37 only and goes dark. With 37 outside the row, 11 cells show a stake.
    t.tap(game.row(0));
    t.moveTo(game.balance_txt);
    EXPECT_EQ(t.frame(game.column(7)), 1);
    EXPECT_EQ(t.frame(game.row(0)), 2);
    EXPECT_THAT(stakesShown(t), SizeIs(11));

    t.rightClick(game.row(0));
    t.moveTo(game.balance_txt);
    EXPECT_EQ(t.frame(game.row(0)), 1);
    EXPECT_EQ(stakesShown(t), (Stakes{{37, 5}}));
    EXPECT_EQ(t.text(game.balance_txt), "9995.00");
}

TEST_P(GridGames, RemovingByTouchLeavesNoCellAtZero) {
    Terminal t;
    t.enter(game.code);
    t.tap(game.row(4));
    t.tap(gridCell(71));
    t.tap(gridCell(88));
    t.tap("remove_btn");
    // Column 1 crosses 41, already emptied by row 4, and takes back 71; cell 0 never had a stake.
    // Neither may leave a "0" behind.
    for (const QString& control : {game.row(4), game.column(1), gridCell(88), gridCell(0)})
        t.tap(control);
    EXPECT_THAT(stakesShown(t), IsEmpty());
    EXPECT_EQ(t.text(game.balance_txt), "10000.00");
}

TEST_P(GridGames, APickReplacesTheGridsStakesAsFarAsTheBalanceGoes) {
    Terminal t({.casino = {.balance = 102}});
    t.enter(game.code);
    t.tap(game.chipWorth(2));
    t.tap(game.units(3));
    t.speaker.played.clear();
    // The units stake of 2 leaves 100 of the 102, enough for 50 chips of 2, so the pick of 75
    // stops there. The small picks that follow can be paid only if the old grid stakes are given
    // back first, and the units stake survives them all.
    for (const int count : {75, 5, 10, 15, 20, 25, 50}) {
        t.tap(game.grid_picks + QString::number(count));
        const int placed = std::min(count, 50);
        EXPECT_THAT(stakesShown(t), AllOf(SizeIs(placed), Each(Pair(testing::_, 2))));
        EXPECT_EQ(t.text(game.total_txt).toInt(), 2 + 2 * placed);
    }
    EXPECT_EQ(stakeShown(t, game.units(3)), 2);
    EXPECT_THAT(t.speaker.played, IsEmpty());
}

TEST_P(GridGames, RepeatLaysTheLastTicketOnAnEmptyBoardOnly) {
    Terminal t;
    t.enter(game.code);
    const QString repeat = game.repeat_btn;
    t.tap(game.chipWorth(5));
    for (const int number : {11, 22}) {
        t.tap(gridCell(number), 2);
        t.tap(game.bet_btn);
    }
    // The second tap meets a filled board and must do nothing, or cell 22 would show 20. Two
    // tickets and the repeated stakes cost 10 each: 10000 - 30 = 9970.
    t.tap(repeat, 2);
    EXPECT_EQ(stakesShown(t), (Stakes{{22, 10}}));
    EXPECT_EQ(t.text(game.balance_txt), "9970.00");
    t.tap(game.bet_btn);
    EXPECT_EQ(t.server.last("room_lot").list(game.grid_field), stakeList(100, {{22, 10}}));
}

TEST_P(GridGames, BettingThatOpensAtElevenSecondsClosesAtTheNextTick) {
    Terminal t;
    // Entering at exactly 11 seconds still opens betting for one tick. After that neither a new
    // chip nor the purchase goes through, and the call sounds once.
    t.enter(game.code, 11);
    t.tap(gridCell(1));
    t.waitUntilLeft(10);
    t.tap(gridCell(2));
    t.tap(game.bet_btn);
    EXPECT_THAT(stakesShown(t), SizeIs(1));
    EXPECT_EQ(t.server.count("room_lot"), 0);
    EXPECT_EQ(t.text(game.banner_txt), "NO MORE PLAY");
    EXPECT_EQ(t.speaker.count("no_more_sound"), 1);
}

TEST_P(GridGames, EveryDigitOfEveryRingStopsUnderThePointer) {
    Terminal t({.casino = {.period = 30}});
    const auto digitsDrawn = [&] {
        QString digits;
        for (int ring = 0; ring < game.rings(); ++ring)
            digits += QString::number(digitUnderPointer(t, game.wheel(ring)));
        return digits;
    };
    t.enter(game.code);
    // The comparison on entry is numeric because the drawn digits may begin with zeros that the
    // server's number lacks.
    EXPECT_EQ(digitsDrawn().toInt(), t.server.casino.lastResult(game.code).number);
    for (int first = 0; first < 10; ++first) {
        // The window slides over the digits so that each ring meets all ten: 0 gives "01" or
        // "012", 9 gives "90" or "901". Three rings starting at 9 reach the twelfth character.
        const QString result = QString("012345678901").mid(first, game.rings());
        t.server.casino.arrangeNextDraw(game.code, result.toInt());
        t.waitUntilLeft(0);
        // A ring that jumps to its digit would pass as well, so watch the way there.
        for (int frame = 0; frame < 150; ++frame) {
            std::vector<double> before;
            before.reserve(game.rings());
            for (int ring = 0; ring < game.rings(); ++ring)
                before.push_back(t[game.wheel(ring)].rotation());
            t.waitFrames(1);
            // The first frame is left out of the check. `std::remainder` folds the difference into
            // half a turn, so going from 355 to 5 degrees counts as 10. Ring 1 turns against the
            // others, hence the changed sign; no ring may run backwards or exceed 15 degrees a
            // frame.
            for (int ring = 0; ring < game.rings() && frame > 0; ++ring) {
                const double step =
                    std::remainder(t[game.wheel(ring)].rotation() - before[ring], 360);
                ASSERT_THAT(ring == 1 ? -step : step, AllOf(testing::Ge(-0.01), testing::Le(15)));
            }
        }
        EXPECT_EQ(digitsDrawn(), result);
    }
}

TEST_P(GridGames, TheRingsTurnFreelyUntilALateResultComes) {
    Terminal t;
    t.enter(game.code, 10);
    t.server.casino.arrangeNextDraw(game.code, 58);
    // The answer is held back long enough that the rings must still be at full speed 8 seconds
    // after the countdown ends.
    t.server.script("room_win", {.delay = 15s});
    t.waitUntilLeft(0);
    t.wait(8s);
    for (int ring = 0; ring < game.rings(); ++ring) {
        const double before = t[game.wheel(ring)].rotation();
        t.waitFrames(1);
        EXPECT_NEAR(std::remainder(t[game.wheel(ring)].rotation() - before, 360),
                    ring == 1 ? -15 : 15, 1e-6);
    }
    waitForBetting(t, game);
    // Counting from the last ring fits any number of rings, as 58 is drawn as 058 on three.
    EXPECT_EQ(digitUnderPointer(t, game.wheel(game.rings() - 2)), 5);
    EXPECT_EQ(digitUnderPointer(t, game.wheel(game.rings() - 1)), 8);
}

TEST_P(GridGames, AResultOutOfRangeClosesTheGame) {
    // Below the range, not a whole number, and one above the highest result: 100 for two rings.
    for (const double number : {-1.0, 4.5, std::pow(10.0, game.rings())}) {
        Terminal t;
        t.enter(game.code, 7);
        t.server.script("room_win", {.patch = {{"win_number", number}}});
        t.wait(3s);
        EXPECT_EQ(t.screen(), lobby_screen) << number;
    }
}

TEST_P(GridGames, AWinAndALossLeaveTheServersBalance) {
    Terminal t;
    t.enter(game.code);
    t.tap(game.chipWorth(10));
    // The ticket costs 20. A draw of 42 pays 10 x 90 + 10 x 9 = 990, so 10000 becomes 10970; the
    // second ticket then loses and leaves 10950. The chip laid on 57 after the purchase is on no
    // ticket: it is given back and wins nothing even when 57 is drawn.
    for (const auto& [result, balance] : {std::pair(42, 10970), {57, 10950}}) {
        t.tap(gridCell(42));
        t.tap(game.units(2));
        t.tap(game.bet_btn);
        t.tap(gridCell(57));
        t.server.casino.arrangeNextDraw(game.code, result);
        t.waitUntilLeft(0);
        waitForBetting(t, game);
        EXPECT_EQ(t.text(game.balance_txt), QString::number(balance) + ".00");
        EXPECT_EQ(t.server.casino.balance(), balance);
        EXPECT_EQ(t.text(game.total_txt), "0");
        EXPECT_THAT(stakesShown(t), IsEmpty());
    }
}

} // namespace
} // namespace tozaro::test
