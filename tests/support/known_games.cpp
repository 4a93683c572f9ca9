/*
 * Holds what the tests expect of each game in one table and looks entries up in it. makeGames puts
 * the table together from lists of objects that several screens share and from the facts of each
 * game; knownGames builds it once and keeps it. The lookups by code and by screen hand out
 * references or pointers into that one table, while oneOfEachFamily hands out copies. shownGame
 * and isBettingOpen ask the running terminal which entry applies now and whether bets are taken.
 */
#include "support/known_games.h"

#include "games/game.h"

#include <stdexcept>

namespace tozaro::test {
namespace {

// An entry names only the fields for which it gives a value of its own; a field left out keeps the
// default from KnownGame. Designated initialisers must follow the order in which KnownGame
// declares its fields, so a field added to an entry goes at its declared place and not simply at
// the end. Writing "" differs from leaving a field out: the empty text, as in DuriziDuruza's
// line_txt, takes the place of the default.
std::vector<KnownGame> makeGames() {
    // The objects that a family of screens shares.
    const Inventory table{"balance_txt totalBet_txt win_txt @_info_txt @_DrawTime @_claim_txt",
                          "chip_{0-5} @_btn_Close @_btn_Close_small @_bet_btn @_clear_btn "
                          "@_double_btn @_previous_btn @_info_btn @_claim_btn @_print_enable_btn "
                          "@_autoclaim_enable_btn @_win_popup"};
    // The five card games take this list, two through `lines` and three through `grid`. Roulette
    // builds on `table` directly, so a name added to `table` reaches six games and one added here
    // five. The first three games share none of these lists and spell out their own.
    const Inventory cards =
        table + Inventory{"time_{0-9}",
                          "wheelout_mc wheelin_mc straight_{0-9} suite_{0-9} bonus_{0-9} "
                          "coin_animation Bonus_Anim bonus_window street_win suite_win "
                          "glow_rotation_mc highlight_mc anim01_mc anim02_mc"};
    // The numbers 11 to 13 go with the ranks J, Q and K; Cards16 has a fourth rank, A, and adds
    // the names with 14. A spot's number is not the card's result: spade_12 has winner 5 and
    // spade_14 has winner 13. Both fit the place of the rank times 4 plus 1, as Q has place 1 (1 x
    // 4 + 1) and A has place 3 (3 x 4 + 1).
    const Inventory lines =
        cards + Inventory{"", "suite_heart suite_spade suite_diamond suite_club street_{11-13} "
                              "heart_{11-13} spade_{11-13} diamond_{11-13} club_{11-13} "
                              "Recent_His_Anim win_amount_box @_music_btn timer_mc winbg_mc"};
    // Four rows by five columns make the 20 cells bet0 to bet19, all that Cards20 needs. The
    // larger grids add columns and cells together: col5 with bet20 to bet23 makes 4 x 6 = 24, and
    // col5 to col12 with bet20 to bet51 makes 4 x 13 = 52. Each total is also four suits times the
    // number of `ranks`, so columns, cells and ranks have to change together. Here a cell's number
    // is the result itself: bet32 has winner 32.
    const Inventory grid =
        cards + Inventory{"", "row{0-3} col{0-4} bet{0-19} chip_6 @_msg @_rand{1-4}"};

    // Differs from grid_captions in the first caption alone.
    const BetCaptions line_captions{"DOUBLE UP", "CLEAR", "REPEAT", "BET"};
    // Used by Cards20 and Cards24. Cards52 builds on the same grid but writes its captions out in
    // mixed case.
    const BetCaptions grid_captions{"DOUBLE", "CLEAR", "REPEAT", "BET"};

    // The order of the entries counts, because oneOfEachFamily keeps the first game of each
    // family. `code` and `screen` must each be unique: the lookups stop at the first match, so a
    // second entry with the same value would not be found. first_refused_result is one past the
    // highest result: 10, 100 and 1000 for one, two and three digit wheels, and 38 for Roulette,
    // which goes up to 37. `winner` belongs to `spot`, so the two change together, as point_42
    // goes with 42 and pt17 with 17.
    return {
        {.name = "DodeveDuvura",
         .code = "G-1",
         .screen = 3,
         .prefix = "mono",
         .spot = "mono_bet3",
         .winner = 3,
         .chip = 1,
         .spot_pays = 9,
         .close_btn = "mono_close_btn",
         .balance_txt = "mono_balance_txt",
         .total_txt = "mono_total_bet_txt",
         .next_draw_txt = "nextDraw_time",
         .small_close_btn = "mono_close_btn_small",
         .five_chip = "mono_coin_5",
         .countdown_txt = "mono_time_txt",
         .countdown_at_42 = "00 : 42",
         .first_refused_result = 10,
         .refunds_at_fetch = false,
         .accepted_text = "BET ACCEPTED WITH ID : ",
         .label = "Dodeve Duvura",
         .banner_txt = "mono_msg.txt_msg",
         .rules_page = 2,
         .tells = {.outlets = "HLB HL H HL H HL L", .cancelled = "Ticket cancelled"},
         .cancel_judged_by_status = true,
         .digit_wheels = {"mono_wheel"},
         .placed = {"nextDraw_time",
                    "mono_bet{0-9} mono_high{0-9} mono_coin_1 mono_coin_500 coin_animation"}},
        {.name = "ZivizaVeduve",
         .code = "G-3",
         .screen = 6,
         .prefix = "double",
         .spot = "double_window.point_42",
         .winner = 42,
         .chip = 2,
         .spot_pays = 90,
         .bet_btn = "double_buy_btn",
         .close_btn = "double_closeGame",
         .balance_txt = "double_balance_txt",
         .total_txt = "double_total_bet_txt",
         .next_draw_txt = "double_nextDraw_time1",
         .win_popup = "doublewin_popup",
         .closes_at = 11,
         .five_chip = "double_fun_coin_5",
         .restarts_on_agreeing_sync = true,
         .countdown_txt = "timer_slide.min_txt",
         .no_more_sound = "no_more_sound",
         .first_refused_result = 100,
         .refunds_at_fetch = false,
         .accepted_text = "BET ACCEPTED WITH ID:",
         .stake_lists = {"andarbet", "baharbet", "doublebet"},
         .purchase_empties_banner = true,
         .label = "Ziviza Veduve",
         .report_label = "Ziviza veduve",
         .banner_txt = "status_bar_mc.txt",
         .rules_page = 3,
         .tells = {.outlets = "HLB HLB HLB HLB H HLB LB", .cancelled = "Ticket cancelled"},
         .reprinted_text = "",
         .digit_wheels = {"double_wheel1", "double_wheel2"},
         .placed = {"", "double_fun_coin_1 double_fun_coin_1000 doublRand_5 doublRand_75 "
                        "Asingle_{0-9} Bsingle_{0-9} status_bar_mc timer_slide wheel_arrow "
                        "wheel_number_history win_glow_rotation_mc double_window coin_animation"},
         .grid_facts = GridFacts{.stem = "double",
                                 .units_cell = "Asingle_",
                                 .grid_picks = "doublRand_",
                                 .grid_field = "doublebet",
                                 .tooltip = "double_tooltip",
                                 .hold_period = 100ms}},
        {.name = "DuriziDuruza",
         .code = "G-4",
         .screen = 7,
         .prefix = "triple",
         .spot = "tripple_window_0.point_42",
         .winner = 42,
         .chip = 1,
         .spot_pays = 900,
         .bet_btn = "triple_buy_btn",
         .repeat_btn = "tripple_previous_btn",
         .close_btn = "tripple_closeGame",
         .balance_txt = "tripple_balance_txt",
         .total_txt = "tripple_total_bet_txt",
         .message_txt = "tpl_msgMc.txt",
         .next_draw_txt = "nextDraw_time1",
         .win_popup = "triplewin_popup",
         .closes_at = 11,
         .five_chip = "tripple_fun_coin_5",
         .sync_tolerance = 9,
         .restarts_on_agreeing_sync = true,
         .countdown_txt = "tripple_sec_txt",
         .no_more_sound = "no_more_sound",
         .first_refused_result = 1000,
         .refunds_at_fetch = false,
         .stake_lists = {"single_bet", "double_bet", "triple_bet"},
         .reopens_from = 12,
         .purchase_empties_banner = true,
         .label = "Durizi Duruza",
         .banner_txt = "tpl_msgMc.txt",
         .line_txt = "",
         .rules_page = 1,
         .tells = {.outlets = "HB HB HB HB H H B",
                   .cancelled = "Ticket cancelled",
                   .not_cancelled = "TICKET CANCEL FAILED."},
         .digit_wheels = {"tripple_wheel1", "tripple_wheel2", "tripple_wheel3"},
         .placed = {"", "tripple_window_{0-9} tripple_select_{0-9} tripple_fun_coin_1 "
                        "tripple_fun_coin_500 tripple_wheel{1-3} tripRand_5 tripRand_100 dblRand_5 "
                        "dblRand_75 single_{0-9} history_mc double_window coin_animation"},
         .grid_facts = GridFacts{.stem = "tripple",
                                 .units_cell = "single_",
                                 .grid_picks = "dblRand_",
                                 .grid_field = "double_bet",
                                 .tooltip = "tooltip",
                                 .hold_period = 80ms},
         .first_entry_reach = 150,
         .later_entry_reach = 100,
         .first_entry_reach_1920 = 200},
        {.name = "ZerivIzezu",
         .code = "G-5",
         .screen = 4,
         .prefix = "card12",
         .spot = "spade_12",
         .winner = 5,
         .chip = 2,
         .spot_pays = 10,
         .five_chip = "chip_1",
         .label = "12 Cards",
         .rules_page = 4,
         .tells = {.outlets = "HL HL HL HL H HL L"},
         .reprinted_text = "TICKET REPRINTED",
         .reprints_despite_print_switch = true,
         .placed = lines,
         .card_facts = CardFacts{.ranks = {"J", "Q", "K"},
                                 .in_lines = true,
                                 .fallback_card = 11,
                                 .captions = line_captions}},
        {.name = "Cards16",
         .code = "G-6",
         .screen = 5,
         .prefix = "card16",
         .spot = "spade_14",
         .winner = 13,
         .chip = 2,
         .spot_pays = 14,
         .five_chip = "chip_1",
         .label = "16 Cards",
         .rules_page = 5,
         .tells = {.outlets = "HL HL HL HL H HL L"},
         .reprinted_text = "TICKET REPRINTED",
         .reprints_despite_print_switch = true,
         .placed = lines + Inventory{"", "street_14 heart_14 spade_14 diamond_14 club_14"},
         .card_facts = CardFacts{.ranks = {"J", "Q", "K", "A"},
                                 .in_lines = true,
                                 .fallback_card = 11,
                                 .captions = line_captions}},
        {.name = "Cards52",
         .code = "G-7",
         .screen = 8,
         .prefix = "card52",
         .spot = "bet32",
         .winner = 32,
         .chip = 1,
         .spot_pays = 45,
         .label = "52 Cards",
         .banner_txt = "card52_msg.txt_msg",
         .rules_page = 7,
         .tells = {.outlets = "HB HL HL HL H HL L"},
         .reprinted_text = "TICKET REPRINTED",
         .reprints_despite_print_switch = true,
         .placed = grid + Inventory{"time_{10-15}", "timer_mc winbg_mc col{5-12} bet{20-51} "
                                                    "straight_{10-15} suite_{10-15} bonus_{10-15}"},
         .card_facts =
             CardFacts{.ranks = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"},
                       .in_lines = false,
                       .fallback_card = 51,
                       .captions = {"Double Up", "Clear", "Repeat", "Bet"},
                       .random_picks = {5, 10, 15, 20},
                       .history_slots = 16,
                       .banner_tells_win = true,
                       .win_zeroed_at_display_end = true}},
        {.name = "Cards20",
         .code = "G-17",
         .screen = 9,
         .prefix = "card20",
         .spot = "bet7",
         .winner = 7,
         .chip = 1,
         .spot_pays = 18,
         .countdown_at_42 = "",
         .label = "20 Cards",
         .banner_txt = "card20_msg.txt_msg",
         .rules_page = 12,
         .tells = {.outlets = "HB HL HL HL H HL L"},
         .reprinted_text = "TICKET REPRINTED",
         .reprints_despite_print_switch = true,
         .placed = grid + Inventory{"timer_txt unique_id_txt2", "winbg_mc"},
         .card_facts = CardFacts{.ranks = {"A", "K", "Q", "J", "10"},
                                 .in_lines = false,
                                 .fallback_card = 19,
                                 .captions = grid_captions,
                                 .random_picks = {4, 6, 8, 10},
                                 .countdown_in_minutes = true,
                                 .draw_count_txts = {"unique_id_txt", "unique_id_txt2"},
                                 .win_zeroed_at_display_end = true,
                                 .shows_plain_bonus = true}},
        {.name = "Cards24",
         .code = "G-18",
         .screen = 11,
         .prefix = "card24",
         .spot = "bet7",
         .winner = 7,
         .chip = 1,
         .spot_pays = 21,
         .panel = "card24_info_panel",
         .countdown_at_42 = "",
         .refunds_at_fetch = false,
         .reopens_from = 12,
         .label = "24 Cards",
         .banner_txt = "card24_msg.txt_msg",
         .rules_page = 13,
         .tells = {.outlets = "HB HLB HL HL H HL L"},
         .reprinted_text = "TICKET REPRINTED",
         .reprints_despite_print_switch = true,
         .placed = grid + Inventory{"timer_txt @_current_date @_current_time", "col5 bet{20-23}"},
         .card_facts = CardFacts{.ranks = {"A", "K", "Q", "J", "10", "9"},
                                 .in_lines = false,
                                 .fallback_card = 23,
                                 .captions = grid_captions,
                                 .random_picks = {4, 6, 8, 10},
                                 .countdown_in_minutes = true,
                                 .win_emptied_at_spin = true,
                                 .shows_plain_bonus = true}},
        {.name = "Roulette",
         .code = "G-12",
         .screen = 10,
         .prefix = "amr",
         .spot = "bet_mc.pt17",
         .winner = 17,
         .chip = 1,
         .spot_pays = 36,
         .panel = "amr_info_panel",
         .period = 80,
         .sync_at = 60,
         .first_refused_result = 38,
         .accepted_text = "Bet Accepted with id: ",
         .label = "American Roulette",
         .banner_txt = "msg_mc.info_txt",
         .rules_page = 9,
         .tells = {.outlets = "HLB HLB HLB HLB HB HLB LB",
                   .cancelled = "Ticket Cancelled",
                   .not_cancelled = "Ticket Cancel failed",
                   .claimed = "Win Added",
                   .empty_box = "Specify ticket id"},
         .reprints_despite_print_switch = true,
         .has_ball = true,
         .placed = table + Inventory{"", "chip_{6-7} bet_mc glow_mc mainWheel msg_mc timer_mc"},
         .wheel_picture = "mainWheel.wheel"},
    };
}

} // namespace

const std::vector<KnownGame>& knownGames() {
    // Built at the first call and not changed after it, so what knownGame and shownGame return
    // stays valid while tests run.
    static const std::vector<KnownGame> games = makeGames();
    return games;
}

// The games come back in table order and as copies, so a pointer from shownGame does not equal the
// address of one of these.
std::vector<KnownGame> oneOfEachFamily() {
    std::vector<KnownGame> firsts;
    for (const KnownGame& game : knownGames()) {
        // Compares with the games already chosen, so later members of a family are passed over.
        // While `firsts` is empty none_of is true, which lets the first game of the table in.
        if (std::ranges::none_of(
                firsts, [&](const KnownGame& first) { return first.family() == game.family(); }))
            firsts.push_back(game);
    }
    return firsts;
}

const KnownGame& knownGame(const QString& code) {
    const auto game = std::ranges::find(knownGames(), code, &KnownGame::code);
    // Without this, an unknown code would read past the end of the table. G-2, for one, is not
    // listed and throws "no known game G-2".
    if (game == knownGames().end())
        throw std::invalid_argument("no known game " + code.toStdString());
    return *game;
}

// GoogleTest finds this function by its name and by the namespace of KnownGame, and then shows a
// game in its messages by name instead of as raw bytes.
void PrintTo(const KnownGame& game, std::ostream* out) {
    *out << game.name.toStdString();
}

// Null means that no known game is on show, as in the lobby. RandomPlayer then goes on to pick a
// game, and recover() takes the game to have closed, so a caller must test the pointer before
// using it.
const KnownGame* shownGame(const Terminal& terminal) {
    const auto game = std::ranges::find(knownGames(), terminal.screen(), &KnownGame::screen);
    return game == knownGames().end() ? nullptr : &*game;
}

bool isBettingOpen(Terminal& terminal) {
    // Casting a pointer gives null when the screen on show is no Game, and such a screen then
    // counts as closed for betting. A cast to a reference would throw instead.
    const auto* game = dynamic_cast<const Game*>(&terminal.root().shown());
    return game != nullptr && game->isBettingOpen();
}

} // namespace tozaro::test
