/*
 * Plays the betting part of the card games through a Terminal and checks stakes, money, messages
 * and lit buttons. A test enters a game, picks a chip, taps cards or lines, and reads the result
 * back from what the screen shows or from the last request that the server got. The EachCardGame
 * tests run with the facts of one game at a time, which supply the names and numbers that differ;
 * the CardBetting tests name their game or loop over several.
 */
#include "card_games.h"

namespace tozaro::test {
namespace {

using testing::Each;
using testing::ElementsAre;

/// The balance and the total, as in "470.00 30.00".
QString money(Terminal& t) {
    return t.text("balance_txt") + ' ' + t.text("totalBet_txt");
}

/// The captions of the bet buttons that are lit.
QStringList litButtons(Terminal& t, const CardGameFacts& game) {
    // The captions come in the order double, clear, repeat, bet, and the expectations must list
    // them so.
    QStringList lit;
    for (const char* name : {"_double_btn", "_clear_btn", "_previous_btn", "_bet_btn"}) {
        if (t[game.own(name)].lit())
            lit += t.text(game.own(name) + ".lbl_txt");
    }
    return lit;
}

// The chip stays chosen afterwards, and several tests rely on that when they go on with plain
// taps.
void stake(Terminal& t, const CardGameFacts& game, int chip, const QString& position,
           int times = 1) {
    t.tap(game.chipWorth(chip));
    t.tap(position, times);
}

void buy(Terminal& t, const CardGameFacts& game) {
    t.tap(game.own("_bet_btn"));
    t.waitFrames(1);
}

QString topUpMessage(const CardGameFacts& game) {
    return game.in_lines ? "TOPUP PLEASE!!" : "top_up";
}

TEST_P(EachCardGame, EachLineStakesItsOwnCardsAndTheTicketListsThemByNumber) {
    Terminal t;
    t.enter(game.code);
    // The step walks a diagonal, so each round has a new suit and a new rank. Games in lines
    // number their cards rank by rank, four to a rank: 0, 5, 10. The others go suit by suit, so
    // one more than a suit's length does the same.
    for (int card = 0; card < game.cards(); card += game.in_lines ? 5 : game.rankCount() + 1) {
        stake(t, game, 10, game.suitLine(card));
        stake(t, game, 5, game.rankLine(card));
        std::vector<int> expected(game.cards());
        for (int other = 0; other < game.cards(); ++other) {
            // The card where the two lines cross gets 10 + 5 = 15.
            expected[other] = (game.suitIndex(other) == game.suitIndex(card) ? 10 : 0) +
                              (game.rankIndex(other) == game.rankIndex(card) ? 5 : 0);
        }
        EXPECT_EQ(shownStakes(t, game), expected);
        buy(t, game);
        const Sent ticket = t.server.last("room_lot");
        EXPECT_EQ(ticket["game_code"], game.code);
        EXPECT_EQ(ticket.list("bet_values"), expected);
        EXPECT_EQ(ticket["total_bet_amount"].toInt(), 10 * game.rankCount() + 20);
        EXPECT_EQ(t.frame(game.suitLine(card)), 1);
    }
}

TEST_P(EachCardGame, AStakeShowsTheLargestChipThatItReaches) {
    Terminal t;
    t.enter(game.code);
    const QString card = game.position(3);
    // The first chip is chosen from the start, so the tap below stakes without picking one.
    EXPECT_EQ(t.frame("chip_0"), 2);
    t.tap(card);
    EXPECT_EQ(t.text(card + ".value_txt"), game.in_lines ? "2" : "1");
    EXPECT_EQ(t.frame(card), 2);
    t.rightClick(card);
    EXPECT_EQ(t.text(card + ".value_txt"), "");
    EXPECT_EQ(t.frame(card), 1);

    struct Step {
        int chip, times, frame_in_lines;
    };
    // The stake passes 4, 9, 49, 99, 499 and 999.
    for (const Step step :
         {Step{2, 2, 2}, {5, 1, 3}, {10, 4, 4}, {50, 1, 5}, {100, 4, 6}, {500, 1, 7}}) {
        EXPECT_EQ(t.text(game.chipWorth(step.chip) + ".value_txt").toInt(), step.chip);
        stake(t, game, step.chip, card, step.times);
        // Frame 1 is the empty card. The other games have a chip of 1 below the 2, so their frames
        // lie one higher: a stake of 4 shows frame 2 in lines and 3 elsewhere.
        EXPECT_EQ(t.frame(card), step.frame_in_lines + (game.in_lines ? 0 : 1)) << step.chip;
    }
    EXPECT_EQ(money(t), "9001.00 999.00");
}

TEST_P(EachCardGame, ACardTakesNoMoreThanItsMaximumOrTheBalance) {
    Terminal t(withBalance(5100));
    t.enter(game.code);
    // Ten chips of 500 reach the maximum exactly and leave 100. The next 100 could be paid but
    // breaks the maximum; the 500 after it breaks both rules, and the balance's message wins.
    stake(t, game, 500, game.position(0), 10);
    stake(t, game, 100, game.position(0));
    EXPECT_EQ(shownMessage(t, game), "MAXIMUM BET IS:5000");
    stake(t, game, 500, game.position(0));
    EXPECT_EQ(shownMessage(t, game), topUpMessage(game)) << "the balance is tested first";
    EXPECT_EQ(money(t), "100.00 5000.00");
    stake(t, game, 100, game.position(1));
    EXPECT_EQ(money(t), "0.00 5100.00");
    // Ten chips on the first card and one on the second; the refused ones make no such sound.
    EXPECT_EQ(t.speaker.count("clicksnd"), 11);
}

TEST_P(EachCardGame, ALineStakesAsManyCardsAsTheBalanceCovers) {
    Terminal t(withBalance(25));
    t.enter(game.code);
    // The first press pays for two cards and leaves 5, too little for a third or for the second
    // press. The second card of a suit is number 4 in lines and number 1 elsewhere.
    stake(t, game, 10, game.suitLine(0), 2);
    std::vector<int> expected(game.cards());
    expected[0] = expected[game.in_lines ? 4 : 1] = 10;
    EXPECT_EQ(shownStakes(t, game), expected);
    EXPECT_EQ(money(t), "5.00 20.00");
    EXPECT_EQ(shownMessage(t, game), topUpMessage(game));
    if (game.in_lines) {
        EXPECT_EQ(t.text("suite_heart.value_txt"), "10") << "the second press does nothing";
        EXPECT_EQ(t.frame("heart_13.chip_high"), 2);
        EXPECT_EQ(t.frame("spade_13.chip_high"), 1);
    }
}

TEST(CardBetting, AFullLineDoesNothingThoughItsCardsHaveRoom) {
    const CardGameFacts cards12{knownGame("G-5")};
    Terminal t(withBalance(50000));
    t.enter("G-5");
    // This fills all three hearts to 5000, and the line's tally with them.
    stake(t, cards12, 500, "suite_heart", 10);
    // Taking the rank line back takes a chip off the jack of hearts, but not off the suit's tally.
    stake(t, cards12, 2, "street_11");
    t.rightClick("street_11");
    EXPECT_EQ(t.text("heart_11.value_txt"), "4500");
    // The jack has room for 500 again, but the line's own tally is still at the maximum and stops
    // the press. The total stays 4500 + 5000 + 5000 = 14500.
    t.tap("suite_heart");
    EXPECT_EQ(t.text("suite_heart.value_txt"), "5000");
    EXPECT_EQ(money(t), "35500.00 14500.00");
}

TEST(CardBetting, ACardsChipIsTakenOffItsLinesByItsPlaceInTheList) {
    const CardGameFacts cards12{knownGame("G-5")};
    Terminal t(withBalance(100));
    t.enter("G-5");
    const auto cardAndLine = [&] {
        return t.text("heart_11.value_txt") + '/' + t.text("suite_heart.value_txt");
    };
    stake(t, cards12, 10, "suite_heart");
    stake(t, cards12, 5, "heart_11");
    // The jack holds 10 from the line, then 5 of its own. The 5 is second in its list, where the
    // line has no chip, so the line keeps its 10. The next click removes the first entry, and the
    // line's first goes with it.
    t.rightClick("heart_11");
    EXPECT_EQ(cardAndLine(), "10/10");
    t.rightClick("heart_11");
    EXPECT_EQ(cardAndLine(), "/");
    EXPECT_EQ(t.frame("heart_11.chip_high"), 1);
    EXPECT_EQ(t.frame("heart_12.chip_high"), 2);
    EXPECT_EQ(money(t), "80.00 20.00");

    // A double gives the empty card an entry too, so its next chip is its second.
    t.tap("card12_double_btn");
    t.tap("suite_heart");
    // The double made 20 into 40, and the line's 5 on three cards makes 55. This click returns the
    // jack's 5 as its second entry, so the line still shows 5. The last click finds just the empty
    // entry from the double: it returns nothing and makes no sound.
    t.rightClick("heart_11");
    EXPECT_EQ(cardAndLine(), "/5");
    EXPECT_EQ(t.frame("heart_11.chip_high"), 2);
    t.rightClick("heart_11");
    EXPECT_EQ(money(t), "50.00 50.00");
    EXPECT_EQ(t.speaker.count("for_lose_sound"), 3);
}

TEST_P(EachCardGame, TakingALineBackReturnsEachCardsOwnLastChip) {
    Terminal t(withBalance(100));
    t.enter(game.code);
    stake(t, game, 5, game.rankLine(0));
    stake(t, game, 50, game.position(0));
    t.tap("remove_btn");
    // The first press returns 50 from the first card, its latest chip, and 5 from each of the
    // other three: 30 + 65 = 95. The second press changes nothing, though the first card still
    // holds 5, and the four sounds are one for each card.
    t.tap(game.rankLine(0), 2);
    EXPECT_EQ(money(t), "95.00 5.00");
    EXPECT_EQ(t.speaker.count("for_lose_sound"), 4);
    t.tap(game.position(0));
    EXPECT_EQ(money(t), "100.00 0.00");
    EXPECT_THAT(litButtons(t, game), ElementsAre());
}

TEST_P(EachCardGame, DoubleClearAndRepeatActWhileTheyAreLit) {
    const auto& [double_up, clear, repeat, bet] = game.captions;
    Terminal t(withBalance(160));
    t.enter(game.code);
    stake(t, game, 10, game.rankLine(0));
    EXPECT_THAT(litButtons(t, game), ElementsAre(double_up, clear, bet));
    // Four cards at 10 make 40, then 80, then 160. That empties the balance, so the button goes
    // dark and the third tap does nothing.
    t.tap(game.own("_double_btn"), 3);
    EXPECT_EQ(money(t), "0.00 160.00");
    EXPECT_THAT(litButtons(t, game), ElementsAre(clear, bet));
    t.tap(game.own("_clear_btn"));
    EXPECT_EQ(money(t), "160.00 0.00");
    EXPECT_THAT(shownStakes(t, game), Each(0));

    t.tap(game.rankLine(0), 2);
    const std::vector<int> ticket = shownStakes(t, game);
    buy(t, game);
    EXPECT_THAT(litButtons(t, game), ElementsAre(repeat));
    // The first tap stakes the 80 of the last ticket again and leaves 0, so the second has no
    // effect. After the purchase the balance cannot cover another repeat, and no button is lit.
    t.tap(game.own("_previous_btn"), 2);
    EXPECT_EQ(shownStakes(t, game), ticket);
    EXPECT_EQ(t.frame(game.rankLine(0)), 1);
    buy(t, game);
    EXPECT_EQ(money(t), "0.00 0.00");
    EXPECT_THAT(litButtons(t, game), ElementsAre());
}

TEST_P(EachCardGame, ADoubleThatCannotBeHadChangesNothing) {
    Terminal t(withBalance(11000));
    t.enter(game.code);
    // The cards hold 1000 and 3000. The balance of 7000 could pay for a double, but the second
    // card would reach 6000, so the first is not doubled either.
    stake(t, game, 500, game.position(0), 2);
    t.tap(game.position(5), 6);
    t.tap(game.own("_double_btn"));
    EXPECT_EQ(shownMessage(t, game), "MAXIMUM BET IS:5000");
    EXPECT_EQ(money(t), "7000.00 4000.00");

    // In the last second the button stays lit whatever the balance.
    t.waitUntilLeft(11);
    // Four more chips of 500 leave 5000 against a total of 6000, so now it is the balance that
    // falls short.
    t.tap(game.position(1), 4);
    t.tap(game.own("_double_btn"));
    EXPECT_EQ(shownMessage(t, game), game.in_lines ? "PLACE YOUR CHIPS" : "top_up");
    EXPECT_EQ(money(t), "5000.00 6000.00");
}

TEST(CardBetting, ARandomPickReplacesTheBoardWithThatManyDifferentCards) {
    for (const KnownGame& known : cardGames()) {
        const CardGameFacts game{known};
        const QList<int>& sizes = game.random_picks;
        if (sizes.isEmpty())
            continue;
        SCOPED_TRACE(game.name.toStdString());
        Terminal t(withBalance(100));
        t.enter(game.code);
        t.tap(game.chipWorth(5));
        for (int pick = 0; pick < sizes.size(); ++pick) {
            const QString button = game.own("_rand") + QString::number(pick + 1);
            t.tap(button);
            EXPECT_EQ(t.text(button + ".txt").toInt(), sizes[pick]);
            EXPECT_EQ(std::ranges::count(shownStakes(t, game), 5), sizes[pick]);
            // The sum starts from the full 100 at each pick, which shows that the pick before was
            // refunded.
            EXPECT_EQ(t.text("balance_txt").toDouble(), 100 - 5 * sizes[pick]);
        }
        // At 50 a card the balance covers just two, so the pick stops there.
        stake(t, game, 50, game.own("_rand1"));
        EXPECT_EQ(money(t), "0.00 100.00");
        EXPECT_EQ(shownMessage(t, game), "top_up");
    }
}

TEST(CardBetting, AGridCardLightsUnderTheMouseAndAPressNeverLooksLikeAWin) {
    const CardGameFacts cards52{knownGame("G-7")};
    Terminal t;
    t.enter("G-7");
    t.hand.tool = Hand::Tool::mouse;
    t.moveTo("bet7");
    EXPECT_EQ(t.frame("bet7.base"), 2);
    t.tap("bet8");
    EXPECT_EQ(t.frame("bet7.base"), 1);
    // Several frames are looked at in turn, since a winner's mark that showed for a single frame
    // would slip past one check.
    for (int frame = 0; frame < 10; ++frame) {
        t.waitFrames(1);
        EXPECT_FALSE(isMarkedAsWinner(t, cards52, 8));
    }
}

TEST(CardBetting, OnlyTheClearWithoutRefundTakesTheMouseMarkOffAGridCard) {
    Terminal t;
    t.enter("G-7", 12);
    t.hand.tool = Hand::Tool::mouse;
    t.tap("bet7");
    t.moveTo("bet8");
    // By now the unbought stake has been refunded, and that clear leaves the mark on the card
    // under the mouse. The mark goes only by the time betting opens again after the result.
    t.waitUntilLeft(5);
    EXPECT_EQ(t.text("totalBet_txt"), "0.00");
    EXPECT_EQ(t.frame("bet8.base"), 2);
    waitForResult(t);
    t.waitFor([&] { return isBettingOpen(t); });
    EXPECT_EQ(t.frame("bet8.base"), 1);
}

TEST_P(EachCardGame, UnboughtStakesAreLockedAtTenSecondsAndCostNothing) {
    Terminal t(withBalance(100));
    t.enter(game.code, 30);
    stake(t, game, 10, game.position(0));
    t.waitUntilLeft(20);
    EXPECT_EQ(shownMessage(t, game), game.in_lines ? "PLACE YOUR CHIPS" : "last_chance");
    t.waitUntilLeft(10);
    EXPECT_EQ(shownMessage(t, game), game.in_lines ? "NO MORE PLAY" : "no_more");
    // From ten seconds on, neither staking nor taking back may change the board, so the money
    // below is still that of the one chip.
    t.tap(game.position(0));
    t.tap(game.suitLine(0));
    t.rightClick(game.position(0));
    if (!game.in_lines) {
        t.tap(game.own("_rand1"));
        EXPECT_EQ(t.frame(game.own("_rand1")), 1);
    }
    EXPECT_EQ(money(t), "90.00 10.00");
    t.waitUntilLeft(5);
    EXPECT_EQ(money(t), game.refunds_at_fetch ? "100.00 0.00" : "90.00 10.00");
    // The game was entered with 30 seconds left, so 45 can only come in the next period. By then
    // every game has given the stake back.
    t.waitUntilLeft(45);
    EXPECT_EQ(money(t), "100.00 0.00");
    EXPECT_THAT(shownStakes(t, game), Each(0));
}

TEST_P(EachCardGame, BettingReopensAfterAPurchaseAtElevenSecondsExceptWithTwentyFourCards) {
    Terminal t;
    t.enter(game.code, 13);
    t.tap(game.position(0));
    t.waitUntilLeft(11);
    buy(t, game);
    // A game reopens if at least `reopens_from` seconds are left when the purchase is done, and
    // frame 2 of the info button shows it. At 11 seconds, a limit of 11 still reopens and one of
    // 12 does not.
    EXPECT_EQ(t.frame(game.own("_info_btn")), game.reopens_from <= 11 ? 2 : 1);
}

} // namespace
} // namespace tozaro::test
