/*
 * Feeds the known games that have card facts to the EachCardGame suite as parameters, and reads
 * stakes, messages and winner marks back from the drawn screen, choosing the objects by in_lines.
 */
#include "card_games.h"

namespace tozaro::test {

std::vector<KnownGame> cardGames() {
    std::vector<KnownGame> games;
    std::ranges::copy_if(knownGames(), std::back_inserter(games),
                         [](const KnownGame& game) { return game.card_facts.has_value(); });
    return games;
}

INSTANTIATE_TEST_SUITE_P(Cards, EachCardGame, testing::ValuesIn(cardGames()),
                         [](const auto& each) { return each.param.prefix.toStdString(); });

std::vector<int> shownStakes(Terminal& t, const CardGameFacts& game) {
    std::vector<int> stakes(game.cards());
    for (int card = 0; card < game.cards(); ++card) {
        const Object figure = t[game.position(card) + ".value_txt"];
        // A hidden figure counts as 0, so the list has an entry for each card and can be compared
        // whole with the bet_values that were sent.
        stakes[card] = figure.visible() ? figure.text().toInt() : 0;
    }
    return stakes;
}

QString shownMessage(Terminal& t, const CardGameFacts& game) {
    if (game.in_lines)
        return t.text(game.own("_info_txt"));
    const Object contents = t[game.own("_msg.contents")];
    if (!contents.visible())
        return {};
    // Only the dynamic label holds free text; another label, such as place_chip, is the message
    // itself.
    return contents.label() == "dynamic" ? contents["txt_msg"].text() : contents.label();
}

bool isMarkedAsWinner(Terminal& t, const CardGameFacts& game, int card) {
    return game.in_lines ? t.frame(game.position(card) + ".chip_high") == 3
                         : t.frame(game.position(card) + ".base") == 5;
}

void waitForResult(Terminal& t) {
    // Without this step, a street_win still visible from the draw before would end the next wait
    // at once.
    t.waitUntilLeft(0);
    const Object street_win = t["street_win"];
    t.waitFor([&] { return street_win.visible(); });
}

} // namespace tozaro::test
