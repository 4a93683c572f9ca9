// The chips of a game's tray and the figure of its minimum ticket's message are its row's: a row
// with other chips and another minimum shows those, and nothing else needs to change with it.

#include "support/known_games.h"

#include "games/cards/card_game.h"
#include "games/cards/card_row.h"
#include "games/numbers/double_game.h"
#include "games/numbers/grid_rows.h"
#include "games/numbers/single_game.h"
#include "games/numbers/single_row.h"
#include "games/numbers/triple_game.h"
#include "games/roulette/roulette_game.h"
#include "games/roulette/roulette_row.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tozaro::test {
namespace {

// Chosen so that the least chip, 3, is below the minimum: one tap then makes a board that must be
// refused.
constexpr std::initializer_list<int> other_chips{3, 7, 20, 40};
constexpr int other_minimum = 5;

/// The row, with `other_chips` named as the row names its own and `other_minimum`.
template <typename Row>
Row changed(Row row) {
    // Refers into the list that is replaced below, so it must not be read after that.
    const ChipButton& first = row.chips.chips.front();
    const QString value = QString::number(first.coin_value);
    // A tray numbers its chips either by value or by place. A name such as "chip_1" for the chip
    // of 1 would fit both, so that prefix counts as by place.
    const bool named_by_value = first.name.endsWith(value) && !first.name.startsWith("chip_");
    // Cutting the digits off the end leaves the prefix that the new values are put behind.
    row.chips.chips = named_by_value ? chipsByValue(first.name.chopped(value.size()), other_chips)
                                     : chipsByPlace(other_chips);
    // The selected value must belong to the new tray as well, so it becomes the least chip.
    row.chips.first_value = *other_chips.begin();
    row.purchase.minimum = other_minimum;
    return row;
}

/// Each game's row, changed, and what its BET says to a board below that minimum.
struct ChangedGame {
    QString code;
    // Not owned; it points to one of the static rows in changedGames.
    const GameRow* row;
    std::function<GameDescriptor(PrintHooks&)> describeIn;
    QString minimum_text;
};

// The rows are static because the games returned keep pointers and references to them. They are
// changed once, on the first call, and later calls share them.
std::vector<ChangedGame> changedGames() {
    static const numbers::SingleRow single = changed(numbers::singleRow());
    static const numbers::GridRow double_row = changed(numbers::doubleRow());
    static const numbers::GridRow triple = changed(numbers::tripleRow());
    static const roulette::RouletteRow wheel = changed(roulette::rouletteRow());
    // Filled completely before anything points into it, since a growing vector would move its
    // rows.
    static const std::vector<cards::CardRow> card_rows = [] {
        std::vector<cards::CardRow> rows;
        for (const cards::CardRow& row : cards::cardRows())
            rows.push_back(changed(row));
        return rows;
    }();
    std::vector<ChangedGame> games{
        {"G-1", &single, [](PrintHooks& p) { return describe<numbers::SingleGame>(single, p); },
         "MINIMUM BET IS 5"},
        {"G-3", &double_row,
         [](PrintHooks& p) { return describe<numbers::DoubleGame>(double_row, p); },
         "MINIMUM BET IS 5"},
        {"G-4", &triple, [](PrintHooks& p) { return describe<numbers::TripleGame>(triple, p); },
         "MINIMUM BET IS 5"},
        {"G-12", &wheel, [](PrintHooks& p) { return describe<roulette::RouletteGame>(wheel, p); },
         "Bet must be 5 or more"}};
    // A card game's message names its least chip.
    for (const cards::CardRow& row : card_rows)
        games.push_back({row.descriptor.game_code, &row,
                         [&row](PrintHooks& p) { return describe<cards::CardGame>(row, p); },
                         "MINIMUM BET IS 3"});
    return games;
}

/// The texts that the window shows.
QStringList shownTexts(Terminal& t) {
    // Walks the window's items level by level. The list grows during the walk, so it is read by
    // index; an iterator would not survive the additions.
    QStringList texts;
    QList<QQuickItem*> items{t.window().contentItem()};
    for (int next = 0; next < items.size(); ++next) {
        // Skipped before its children are added, so nothing below a hidden item is looked at.
        if (!items[next]->isVisible())
            continue;
        items += items[next]->childItems();
        if (items[next]->inherits("QQuickText"))
            texts += items[next]->property("text").toString();
    }
    return texts;
}

TEST(ChipsOfTheRow, ARowWithOtherChipsAndMinimumShowsThemInTheTrayAndTheMessage) {
    for (const ChangedGame& changed_game : changedGames()) {
        const KnownGame& game = knownGame(changed_game.code);
        SCOPED_TRACE(game.name.toStdString());
        Terminal t;
        // Must come before enter, so that the game opens with the changed row.
        t.games_instead.push_back(changed_game.describeIn(t.printer));
        t.enter(game.code);
        ASSERT_EQ(t.screen(), game.screen);

        const GameRow& row = *changed_game.row;
        ASSERT_EQ(row.chips.chips.size(), other_chips.size());
        for (const auto& [name, value] : row.chips.chips) {
            EXPECT_TRUE(t.shown(name)) << name.toStdString();
            EXPECT_EQ(t[name].get("value").toInt(), value) << name.toStdString();
        }
        // Choosing the last chip first makes sure that the next tap really selects: if it did
        // nothing, the stake would be 40 and not 3.
        t.tap(row.chips.chips.back().name);
        t.tap(row.chips.chips.front().name);
        t.tap(game.spot);
        EXPECT_EQ(t.text(game.total_txt).toDouble(), 3);
        t.tap(game.bet_btn);
        // The board of 3 is below the minimum of 5, so BET must stop before the server and show
        // its message instead.
        EXPECT_EQ(t.server.count("room_lot"), 0);
        EXPECT_TRUE(shownTexts(t).contains(changed_game.minimum_text))
            << shownTexts(t).join(" | ").toStdString();
    }
}

} // namespace
} // namespace tozaro::test
