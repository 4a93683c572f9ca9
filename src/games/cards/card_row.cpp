/*
 * Builds the settings rows of the card games in layers. cardGame() sets what they share,
 * lineGame() and gridGame() add what belongs to each layout, and a function for each game then
 * overrides single fields. A later layer wins, so the order of assignments matters. withRules()
 * comes last and derives the rule figures from the finished row, and cardRows() keeps the results
 * for the life of the program.
 */
#include "games/cards/card_row.h"

#include "games/cards/panel_row.h"
#include "games/rule_figures.h"

namespace tozaro::cards {
namespace {

// The first of `chip_values` becomes both the minimum bet and the first chip value, so the list
// must not be empty and should start with the smallest chip.
CardRow cardGame(GameDescriptor descriptor, Deck deck, int rules_page,
                 std::initializer_list<int> chip_values) {
    // The deck has been moved into the row, so everything below reads row.deck and not `deck`.
    CardRow row(std::move(deck));
    row.descriptor = std::move(descriptor);
    row.art = QString("screens/Cards%1.qml").arg(row.deck.size());
    row.art_properties = {{"prefix", row.descriptor.prefix}, {"title", row.descriptor.title}};
    row.furniture.next_draw_txt = row.own("_DrawTime");
    row.furniture.close_buttons = {row.own("_btn_Close"), row.own("_btn_Close_small")};
    row.furniture.messages.line = row.own("_info_txt");
    row.limits = {.minVal = *chip_values.begin(), .maxVal = 5000, .ticket_cap = 1'000'000};
    // Reads limits.minVal, so the limits have to be set first.
    row.chips = {.chips = chipsByPlace(chip_values), .first_value = row.limits.minVal};
    row.cycle.syncs_at = {90, 25};
    row.refund_at_fetch = true;
    row.purchase.minimum_names_least_chip = true;
    row.panel = panelRow(row.deck, rules_page);
    return row;
}

// The chips start at 2 here, which makes 2 the least bet, while a grid game starts at 1.
CardRow lineGame(GameDescriptor descriptor, Deck deck, int rules_page) {
    CardRow row =
        cardGame(std::move(descriptor), std::move(deck), rules_page, {2, 5, 10, 50, 100, 500});
    row.captions = {"DOUBLE UP", "CLEAR", "REPEAT", "BET"};
    // Works because the decks in lines hold only the ranks 11 to 14, the ones that have a court
    // letter.
    row.rank_frames = RankFrames::court_letter;
    row.win_text.zeroed_mid_period = true;
    row.strip_shows_plain_bonus = true;
    row.highlights_result = true;
    row.has_sound_switch = true;
    row.says = {.place_chips = "PLACE YOUR CHIPS",
                .no_win = "BETTER LUCK NEXT TIME",
                .won = "YOU WON! ",
                .refusals_in_line = true,
                .double_tells_short_balance = false};
    row.repeats_no_more = true;
    return row;
}

CardRow gridGame(GameDescriptor descriptor, Deck deck, int rules_page) {
    CardRow row =
        cardGame(std::move(descriptor), std::move(deck), rules_page, {1, 2, 5, 10, 50, 100, 500});
    row.furniture.messages.banner = row.own("_msg");
    // Goes on top of the panel that cardGame() has already made, so only this field changes.
    row.panel.claim.accepted = Outlets::banner;
    row.no_more_text.clear();
    row.captions = {"DOUBLE", "CLEAR", "REPEAT", "BET"};
    // One random-pick button is set up for each entry, in this order.
    row.random_picks = {4, 6, 8, 10};
    return row;
}

CardRow twelveCards() {
    // One angle for each card: three ranks in four suits make twelve.
    CardRow row = lineGame({"G-5", 4, "card12", "Zeriv Izezu", "twelveCard_btn"},
                           Deck::inLines({"11", "12", "13"},
                                         {120, -150, -60, 30, -120, -30, 60, 150, 0, 90, 180, -90},
                                         "club_13"),
                           4);
    row.panel.traces.cancel = "cancel completed ";
    row.panel.traces.report = "accounts.........";
    return row;
}

CardRow sixteenCards() {
    // Four ranks in four suits need sixteen angles, one for each card.
    CardRow row = lineGame({"G-6", 5, "card16", "16 Cards", "sixteenCard_btn"},
                           Deck::inLines({"11", "12", "13", "14"},
                                         {135, -135, -45, 45, 67.5, -22.5, -112.5, 157.5, 0, -90,
                                          180, 90, -157.5, 112.5, 22.5, -67.5},
                                         "club_13"),
                           5);
    row.panel.traces.report_failure = "account report ... io error ";
    return row;
}

CardRow fiftyTwoCards() {
    // A grid deck takes one list of angles for its ranks and one for its suits, here 13 and 4 for
    // 52 cards, instead of an angle for each card.
    CardRow row = gridGame(
        {"G-7", 8, "card52", "52 Cards", "fiftyTwoCard_btn"},
        Deck::inGrid({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"},
                     {0, 55.2, -138.5, 138, -28, -111, 110.5, -166.5, 27.5, -55, 165.5, -83, 83},
                     {0, 27.5, 55.5, 83.5}, "club_13"),
        7);
    // Replaces the captions and pick sizes that gridGame() has just set.
    row.captions = {"Double Up", "Clear", "Repeat", "Bet"};
    row.random_picks = {5, 10, 15, 20};
    row.history_slots = 16;
    // Every rank in this deck is written as a number, so it can be converted to a frame number.
    // Ranks such as "A" or "K" could not.
    row.rank_frames = RankFrames::number;
    row.win_text.zeroed_after_display = true;
    row.banner_tells_win = true;
    return row;
}

CardRow twentyCards() {
    CardRow row = gridGame({"G-17", 9, "card20", "Twenty Cards", "twentyCard_btn"},
                           Deck::inGrid({"A", "K", "Q", "J", "10"}, {144, 109, 73, 37, 0},
                                        {37, 144, 109, 0}, "club_10"),
                           12);
    // Adds a second text to those already listed instead of replacing them.
    row.furniture.draw_count_txts += "unique_id_txt2";
    row.cycle.counts_from_entry = false;
    row.countdown = Countdown::minutes;
    row.win_text.zeroed_after_display = true;
    row.keeps_plain_bonus = true;
    return row;
}

CardRow twentyFourCards() {
    CardRow row = gridGame({"G-18", 11, "card24", "Twenty Four Cards", "twentyFourCard_btn"},
                           Deck::inGrid({"A", "K", "Q", "J", "10", "9"}, {120, 90, 60, 30, 0, -30},
                                        {90, 0, 30, 60}, "club_9"),
                           13);
    // Undoes the default that cardGame() sets for all the other card games.
    row.refund_at_fetch = false;
    row.purchase.reopens_from = 12;
    row.cycle.counts_from_entry = false;
    row.countdown = Countdown::minutes;
    // Assigns the whole struct, so any member not named here goes back to its default.
    row.win_text = {.zeroed_mid_period = true, .emptied_at_spin = true};
    row.keeps_plain_bonus = true;
    row.has_win_ground = false;
    row.has_clock = true;
    row.panel.name = "_info_panel";
    row.panel.claim.refused = Outlets::both;
    return row;
}

// Has to run after every other change to the row, because it copies the limits, ranks and deck
// size into the figures, and later changes would not reach them.
CardRow withRules(CardRow row) {
    row.panel.rule_figures = ruleFigures(row);
    row.panel.rule_figures.insert({{"cards", row.deck.size()},
                                   {"least", row.limits.minVal},
                                   {"most", row.limits.maxVal},
                                   {"ticket_most", row.limits.ticket_cap},
                                   {"ranks", rankNames(row.deck)},
                                   {"picks", !row.random_picks.empty()},
                                   {"bet_freezes_at", BetButtons::looks_freeze_at}});
    return row;
}

} // namespace

// The rows are built on the first call and stay in place afterwards, which lets each CardGame hold
// a reference to its own. Their order is also the order in which allGames() adds the card games.
const std::vector<CardRow>& cardRows() {
    static const std::vector rows{withRules(twelveCards()), withRules(sixteenCards()),
                                  withRules(fiftyTwoCards()), withRules(twentyCards()),
                                  withRules(twentyFourCards())};
    return rows;
}

} // namespace tozaro::cards
