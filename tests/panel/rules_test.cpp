// A rules page tells the truth about its game: each figure that it shows is one that the game's
// row holds, each fact of its summary is the row's own, and what it says of a take-back, of the
// last moment at which BET buys and of the stakes that were not bought is what the game does.

#include "panel/panel_rig.h"

#include "games/bet_buttons.h"
#include "games/cards/card_row.h"
#include "games/numbers/grid_rows.h"
#include "games/numbers/single_row.h"
#include "games/roulette/roulette_row.h"
#include "model/roulette/layout.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <set>

namespace tozaro::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using Numbers = std::set<qint64>;

/// A fact that only some games' summaries state.
const QString least_on_a_ticket = "Least on a ticket";
/// The second before the draw at which the result is asked for.
constexpr int result_asked_at = 5;

// Reads each run of digits as a number of its own, so signs and points are lost: "12.5" gives 12
// and 5, and "10H" gives 10. Order and repeats are lost too, and a text without digits gives an
// empty set.
Numbers numbersIn(const QString& text) {
    static const QRegularExpression figure("\\d+");
    Numbers numbers;
    for (const QRegularExpressionMatch& match : figure.globalMatch(text))
        numbers.insert(match.captured().toLongLong());
    return numbers;
}

/// What a game's row lets its rules page state.
struct Expected {
    /// Every number that the page may show anywhere.
    Numbers figures;
    /// The numbers that the figure of each fact states, by the fact's caption.
    QMap<QString, Numbers> facts;

    // Adds to what the caption already has, so kinds of bet that share a caption are pooled. If
    // two of them paid 2 and 3, the page would have to state both numbers under that caption.
    void fact(const QString& caption, const Numbers& numbers) {
        figures.insert(numbers.begin(), numbers.end());
        facts[caption].insert(numbers.begin(), numbers.end());
    }
};

// The part that is common to the rows. The overloads for each kind of row start from it and add
// their own figures and facts.
Expected expectedOf(const GameRow& row) {
    Expected expected;
    // Chip values may appear in any text of the page, but no fact has to state them.
    for (const ChipButton& chip : row.chips.chips)
        expected.figures.insert(chip.coin_value);
    expected.fact("Betting closes", {row.cycle.closes_at});
    expected.fact(least_on_a_ticket, {row.purchase.minimum});
    // The second of the fetch is a permitted figure only where the game refunds at that moment, so
    // another game's page that named it would fail, unless its row holds the same number for
    // another reason.
    if (row.refund_at_fetch)
        expected.figures.insert(DrawCycle::fetches_at);
    return expected;
}

Expected expectedOf(const cards::CardRow& row) {
    // The cast picks the overload for the common part. Without it the call would choose this same
    // function again and never end.
    Expected expected = expectedOf(static_cast<const GameRow&>(row));
    // The ranks, as the lists name the cards: "10H".
    for (int card = 0; card < row.deck.size(); ++card)
        expected.figures.merge(numbersIn(row.panel.notation.nameOf(card)));
    expected.fact("Cards", {row.deck.size()});
    expected.fact("Least on a card", {row.limits.minVal});
    expected.fact("Most on a card", {row.limits.maxVal});
    expected.fact("Most on a ticket", {row.limits.ticket_cap});
    // Permitted in the running text, with no caption that has to show it.
    expected.figures.insert(BetButtons::looks_freeze_at);
    return expected;
}

Expected expectedOf(const numbers::SingleRow& row) {
    Expected expected = expectedOf(static_cast<const GameRow&>(row));
    // The fact gives both ends of the range, so its figure must hold 0 as well as the highest
    // digit.
    expected.fact("Digits", {0, row.descriptor.highest_result.value()});
    // The least stake on a digit is the cheapest chip: chips of 10, 2 and 5 would give 2. The row
    // must have at least one chip, since the minimum of an empty range is undefined.
    expected.fact("Least on a digit",
                  {std::ranges::min(row.chips.chips, {}, &ChipButton::coin_value).coin_value});
    expected.fact("Most on a digit", {row.maxVal});
    return expected;
}

Expected expectedOf(const numbers::GridRow& row) {
    // What each kind of cell pays, and the most that it takes, by the field of its stakes.
    const QMap<QString, std::pair<QString, QString>> captions{
        {"andarbet", {"Andar or Bahar pays", "Most on Andar or Bahar"}},
        {"baharbet", {"Andar or Bahar pays", "Most on Andar or Bahar"}},
        {"doublebet", {"Double pays", "Most on a double"}},
        {"single_bet", {"Single pays", "Most on a single"}},
        {"double_bet", {"Double pays", "Most on a double"}},
        {"triple_bet", {"Triple pays", "Most on a triple"}}};
    Expected expected = expectedOf(static_cast<const GameRow&>(row));
    expected.figures.insert({0, row.descriptor.highest_result.value()});
    for (const numbers::CellKind& kind : row.cells) {
        // A field that the map lacks yields two empty captions. The page shows no fact by that
        // name, so a new kind of cell fails the test until it is given its captions here.
        const auto& [pays, most] = captions.value(kind.field);
        expected.fact(pays, {kind.winvalue});
        expected.fact(most, {kind.maxvalue});
    }
    return expected;
}

Expected expectedOf(const roulette::RouletteRow& row) {
    using namespace roulette;
    // Bets are told apart by how many numbers they cover, so a column and a dozen, both of 12,
    // share one caption. A size that is not listed falls under the empty caption.
    const QMap<int, QString> by_numbers_covered{{1, "Straight up"},
                                                {2, "Split"},
                                                {3, "Street or trio"},
                                                {4, "Corner"},
                                                {6, "Line"},
                                                {12, "Column or dozen"},
                                                {18, "Half, odd, even, colour"}};
    Expected expected = expectedOf(static_cast<const GameRow&>(row));
    expected.fact("Most on a position", {row.stake_limit});
    expected.figures.insert(BetButtons::looks_freeze_at);
    expected.figures.insert(number_count);
    // Uses the number as the layout writes it and not the loop's index, since the written form is
    // what a page would show.
    for (int number = 0; number < number_count; ++number)
        expected.figures.insert(written(number).toInt());
    // Positions of one size add to one set. While they pay alike it holds a single number, and one
    // that paid otherwise would add a second, which the page would then have to state.
    for (const Position& position : positions())
        expected.fact(by_numbers_covered.value(int(position.numbers.size())), {position.betVal});
    return expected;
}

/// What the row of the game that has this code lets its page state.
Expected expectedOf(const QString& code) {
    for (const cards::CardRow& row : cards::cardRows()) {
        if (row.descriptor.game_code == code)
            return expectedOf(row);
    }
    for (const numbers::GridRow* row : {&numbers::doubleRow(), &numbers::tripleRow()}) {
        if (row->descriptor.game_code == code)
            return expectedOf(*row);
    }
    if (numbers::singleRow().descriptor.game_code == code)
        return expectedOf(numbers::singleRow());
    // Roulette is what remains after the other rows have been tried. The check is an EXPECT
    // because an ASSERT cannot return from a function that has a result, so an unknown code is
    // reported and roulette's figures are returned.
    EXPECT_EQ(roulette::rouletteRow().descriptor.game_code, code) << "a game without a row";
    return expectedOf(roulette::rouletteRow());
}

/// The items below `holder`, itself included.
QList<QQuickItem*> itemsIn(QQuickItem* holder) {
    // The list grows while the loop walks it: each item adds its children at the end, until the
    // last has none to add. It goes by index because an append may move the storage and leave an
    // iterator dangling.
    QList<QQuickItem*> items{holder};
    for (int next = 0; next < items.size(); ++next)
        items += items[next]->childItems();
    return items;
}

// Looks at direct children only and takes the first of that name. Without one the text is empty,
// which for a caption puts the fact under an empty name.
QString textOf(QQuickItem* item, const QString& name) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            return child->property("text").toString();
    }
    return {};
}

class RulesOfEachGame : public testing::TestWithParam<KnownGame> {
protected:
    /// Opens the game's rules page, and tells each of its texts.
    QStringList openRules() {
        p.open();
        p.tap("rules_btn");
        QStringList texts;
        for (QQuickItem* item : itemsIn(p["info_rules"].item())) {
            // The text type is matched by name because its class is private to Qt. An item counts
            // as visible only if its parents are too, so texts in a hidden part of the page are
            // left out.
            if (item->inherits("QQuickText") && item->isVisible())
                texts += item->property("text").toString();
        }
        return texts;
    }

    /// The summary's facts, as the figure of each by its caption.
    QMap<QString, QString> shownFacts() {
        // A caption that occurs twice keeps the figure that is met last.
        QMap<QString, QString> facts;
        for (QQuickItem* item : itemsIn(p["info_rules"].item())) {
            if (item->objectName() == "rule_fact")
                facts[textOf(item, "caption")] = textOf(item, "figure");
        }
        return facts;
    }

    PanelRig p{GetParam().prefix};
};

TEST_P(RulesOfEachGame, StateOnlyFiguresThatTheGamesRowHolds) {
    const Expected expected = expectedOf(GetParam().code);
    const QStringList texts = openRules();
    // Guards the loop below, which would pass without checking anything if the page were empty or
    // failed to open.
    ASSERT_GT(texts.size(), 10);
    for (const QString& text : texts) {
        for (const qint64 number : numbersIn(text))
            EXPECT_TRUE(expected.figures.contains(number))
                << number << " in: " << text.toStdString();
    }

    // The facts are compared both ways. What the page shows must be expected with exactly the same
    // numbers, and what is expected must be shown.
    const QMap<QString, QString> shown = shownFacts();
    for (const auto& [caption, figure] : shown.asKeyValueRange()) {
        ASSERT_TRUE(expected.facts.contains(caption)) << caption.toStdString();
        EXPECT_EQ(numbersIn(figure), expected.facts[caption])
            << caption.toStdString() << ": " << figure.toStdString();
    }
    for (const QString& caption : expected.facts.keys()) {
        // The row of each game has this minimum, but not each summary states it, so it may be
        // absent. Where it is shown, the loop above has checked its figure.
        if (caption != least_on_a_ticket) {
            EXPECT_TRUE(shown.contains(caption)) << "the page leaves out " << caption.toStdString();
        }
    }
}

TEST_P(RulesOfEachGame, SayHowMuchATakeBackGivesBack) {
    Terminal& t = p.t;
    // Two chips on one spot tell the two kinds of take-back apart. With chips of 5 the total is
    // 10, and the right click leaves either 0 or 5.
    t.tap(GetParam().spot, 2);
    const double staked = t.text(GetParam().total_txt).toDouble();
    t.rightClick(GetParam().spot);
    const double left = t.text(GetParam().total_txt).toDouble();
    // Had no stake been laid, the total left would be 0 as well and would pass for a whole stake
    // given back.
    ASSERT_GT(staked, 0);

    const QString page = openRules().join('\n');
    if (left == 0) {
        EXPECT_THAT(page.toStdString(), HasSubstr("whole stake back"));
        EXPECT_THAT(page.toStdString(), Not(HasSubstr("last chip")));
    } else {
        EXPECT_EQ(left, staked / 2) << "one of the two chips comes back";
        EXPECT_THAT(page.toStdString(), HasSubstr("take back the last chip"));
        EXPECT_THAT(page.toStdString(), Not(HasSubstr("whole stake")));
    }
}

TEST_P(RulesOfEachGame, SayUntilWhenBetBuysAStakeOnAnEmptyBoard) {
    Terminal& t = p.t;
    const KnownGame& game = GetParam();
    // Lays a stake at the given second, presses BET and tells whether a purchase reached the
    // server. The short wait lets the request go out before the count is read again.
    const auto boughtWithLeft = [&](int seconds) {
        t.waitUntilLeft(seconds);
        const int before = t.server.count("room_lot");
        p.stake();
        t.tap(game.bet_btn);
        t.wait(100ms);
        return t.server.count("room_lot") > before;
    };
    // Each time on a board that a purchase has just emptied, in the last two seconds of betting.
    ASSERT_TRUE(boughtWithLeft(game.closes_at + 2));
    // If betting closed at 10, the first purchase was made with 12 seconds left and this one is
    // tried with 11. The outcome decides which of two wordings the page must use.
    const bool bought_in_last_second = boughtWithLeft(game.closes_at + 1);

    const std::string page = openRules().join('\n').toStdString();
    // Both wordings contain this clause, so it is built once from the game's own closing time.
    const QString closing =
        QString("betting closes, %1 seconds before the draw").arg(game.closes_at);
    if (bought_in_last_second) {
        EXPECT_THAT(page, HasSubstr(("Press BET before " + closing).toStdString()));
        // Each branch also rules out the other's wording, so a page that gave both explanations
        // would fail.
        EXPECT_THAT(page, Not(HasSubstr("keeps that look")));
    } else {
        EXPECT_THAT(page,
                    HasSubstr(QString("BET lights up for the stakes on the board until %1 seconds "
                                      "before the draw, and keeps that look until %2: a stake laid "
                                      "on an empty board after that cannot be bought with BET")
                                  .arg(game.closes_at + 1)
                                  .arg(closing)
                                  .toStdString()));
        EXPECT_THAT(page, Not(HasSubstr("Press BET before")));
    }
}

TEST_P(RulesOfEachGame, SayWhatBecomesOfStakesThatWereNotBought) {
    Terminal& t = p.t;
    const KnownGame& game = GetParam();
    EXPECT_EQ(t.frame(game.prefix + "_print_enable_btn"), 2) << "PRINT is on at the start";
    // Read before the stake is laid. At the end the balance must be this again, whether the stakes
    // were given back or the server's balance replaced the one on the screen.
    const QString balance = p.balance();
    p.stake();
    const QString staked = t.text(game.total_txt);
    // The stake counts as on the board only while the total reads exactly as it did when laid.
    const auto onBoard = [&] { return t.text(game.total_txt) == staked; };
    // Looks one second before the fetch and again at the fetch, which pins a refund to that second
    // and not to an earlier one.
    t.waitUntilLeft(result_asked_at + 1);
    ASSERT_TRUE(onBoard());
    ASSERT_EQ(t.server.count("room_lot"), 0) << "with PRINT on, only BET buys";
    t.waitUntilLeft(result_asked_at);
    const bool given_back = !onBoard();
    EXPECT_EQ(given_back, game.refunds_at_fetch);
    // Otherwise they stay through the spin, and perhaps through the result display after it.
    bool taken_off_at_result = false;
    if (!given_back) {
        const global& state = t.root().sfs_global;
        // The flag rises for the spin and falls when the result shows. The stakes must still be
        // there at the rise, and whether they are gone at the fall tells which ending the page
        // must give.
        t.waitFor([&] { return state.draw_completed; });
        ASSERT_TRUE(onBoard());
        t.waitFor([&] { return !state.draw_completed; });
        taken_off_at_result = !onBoard();
        // Returns at once if the result has already cleared the board, and otherwise waits for the
        // display to end.
        t.waitFor([&] { return !onBoard(); });
    }
    EXPECT_EQ(p.balance(), balance);
    EXPECT_EQ(t.server.count("room_lot"), 0);

    t.waitFor([&] { return isBettingOpen(t); });
    const std::string page = openRules().join('\n').toStdString();
    EXPECT_THAT(page, HasSubstr("PRINT is on at the start, and while it is on only BET buys."));
    // The beginning is the same for both endings, and its absence is what a refunding game is
    // tested for.
    const std::string kept = "Stakes that are not bought stay on the board until ";
    if (given_back) {
        EXPECT_THAT(page, HasSubstr("Stakes that are not bought go back to your balance " +
                                    std::to_string(result_asked_at) + " seconds before the draw."));
        EXPECT_THAT(page, Not(HasSubstr(kept)));
    } else {
        EXPECT_THAT(page, HasSubstr(kept + (taken_off_at_result ? "the result shows."
                                                                : "the result display ends.")));
        EXPECT_THAT(page, HasSubstr("Then they are taken off, and your balance is the server's, "
                                    "which never took them."));
        EXPECT_THAT(page, Not(HasSubstr("go back to your balance")));
    }
}

// The prefix becomes the last part of the test's name, as in "card12", so it must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Games, RulesOfEachGame, testing::ValuesIn(knownGames()),
                         [](const auto& each) { return each.param.prefix.toStdString(); });

} // namespace
} // namespace tozaro::test
