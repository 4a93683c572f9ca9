#pragma once

#include "support/terminal.h"

namespace tozaro::test {

/// Names of placed objects, apart by blanks. "@" stands for the game's prefix, "bet{0-2}" for
/// bet0, bet1 and bet2.
struct Inventory {
    QString texts;
    QString clips;

    Inventory operator+(const Inventory& more) const {
        return {texts + ' ' + more.texts, clips + ' ' + more.clips};
    }
};

/// Where the info panel's ticket actions tell their outcomes, and in which words.
struct ActionTells {
    /// A claim accepted and refused, a claim all likewise, a cancel likewise, and the empty claim
    /// box, apart by blanks: H for the history's line, L for the screen's line, B for its banner.
    QString outlets;
    QString cancelled = "TICKET CANCELLED";
    QString not_cancelled = "TICKET CANCEL FAILED";
    QString claimed = "CLAIM SUCCESSFUL";
    QString empty_box = "SPECIFY TICKET ID";
};

/// The captions of a card game's bet buttons.
struct BetCaptions {
    QString double_up;
    QString clear;
    QString repeat;
    QString bet;
};

/// What the card games' tests know besides what every game's do.
struct CardFacts {
    /// The ranks as the cards show them, in the order of their numbers.
    QStringList ranks;
    /// The cards stand in lines of suits and ranks; otherwise in a grid.
    bool in_lines;
    /// The card that a result outside the deck shows.
    int fallback_card;
    BetCaptions captions;
    /// How many cards each random pick stakes; none without random picks.
    QList<int> random_picks = {};
    int history_slots = 10;
    /// The countdown reads minutes and seconds, as in 01:15; otherwise seconds, as in 75.
    bool countdown_in_minutes = false;
    /// The texts that show the draw count.
    QStringList draw_count_txts = {"unique_id_txt"};
    /// A grid's banner tells a win.
    bool banner_tells_win = false;
    /// The win amount reads 0.00 from the end of the result display; otherwise from the win reset,
    /// 40 seconds into the period.
    bool win_zeroed_at_display_end = false;
    /// The win amount is emptied when the wheel starts.
    bool win_emptied_at_spin = false;
    /// A bonus of one stays in view after the result, as a larger one does.
    bool shows_plain_bonus = false;

    [[nodiscard]] int cards() const { return 4 * rankCount(); }
    [[nodiscard]] int rankCount() const { return static_cast<int>(ranks.size()); }
    [[nodiscard]] int suitIndex(int card) const { return in_lines ? card % 4 : card / rankCount(); }
    [[nodiscard]] int rankIndex(int card) const { return in_lines ? card / 4 : card % rankCount(); }
    [[nodiscard]] QString suit(int card) const {
        return QStringList{"heart", "spade", "diamond", "club"}[suitIndex(card)];
    }
    /// As in "Q heart".
    [[nodiscard]] QString face(int card) const { return ranks[rankIndex(card)] + ' ' + suit(card); }
};

/// What the tests of a game with a hundred-cell grid know besides what every game's do.
struct GridFacts {
    /// Begins the names of the selectors and chips.
    QString stem;
    /// Begins the names of the cells that stake a units digit.
    QString units_cell;
    /// Begins the names of the grid's random picks.
    QString grid_picks;
    /// The ticket's list of the grid's stakes.
    QString grid_field;
    QString tooltip;
    /// How often a held selector stakes its line again.
    Duration hold_period;
};

/// The kinds of game: each shares its screens' parts with the others of its kind.
enum class Family { cards, digits, roulette };

/// What a player knows of a game. It is written out here, apart from the terminal's own rows,
/// so that a mistake in those shows. Where the games differ, a test asks a column, never a name.
struct KnownGame {
    QString name;
    QString code;
    int screen;
    QString prefix;
    /// A spot of the board, the one result on which it wins, and the chip selected on entry.
    QString spot;
    int winner;
    int chip;
    /// What one chip on `spot` wins at the practice server when `winner` comes out, the chip
    /// included.
    int spot_pays;
    QString bet_btn = prefix + "_bet_btn";
    QString repeat_btn = prefix + "_previous_btn";
    QString close_btn = prefix + "_btn_Close";
    QString balance_txt = "balance_txt";
    QString total_txt = "totalBet_txt";
    QString message_txt = prefix + "_info_txt";
    /// Where the time of the next draw shows.
    QString next_draw_txt = prefix + "_DrawTime";
    QString win_popup = prefix + "_win_popup";
    QString panel = prefix + "_info_page";
    int closes_at = 10;

    QString small_close_btn = prefix + "_btn_Close_small";
    /// The chip worth 5.
    QString five_chip = "chip_2";

    // The draw cycle.

    /// The seconds of a period in the tests that play every game: enough to hold its sync.
    int period = 60;
    /// The second of the time sync.
    int sync_at = 25;
    /// The most seconds by which the server may lead the countdown at the sync and be followed.
    int sync_tolerance = 10;
    /// A sync that agrees with the countdown restarts it all the same.
    bool restarts_on_agreeing_sync = false;
    /// Where the countdown's seconds show, and how they read on an entry with 42 seconds left;
    /// empty where the countdown shows nothing before its first tick.
    QString countdown_txt = "timer_txt";
    QString countdown_at_42 = "42";
    QString no_more_sound = "sfx_nomoregames";
    /// The lowest result above the game's range, which closes it. None where any number is shown.
    std::optional<int> first_refused_result = std::nullopt;
    /// Stakes that were never bought go back when the result is asked for, 5 seconds before the
    /// draw; otherwise the board holds them through the draw.
    bool refunds_at_fetch = true;

    // The purchase.

    /// What the message says before a ticket's code when the purchase is accepted.
    QString accepted_text = "BET ACCEPTED WITH ID: ";
    /// The members of `coupon_details` that hold a ticket's lists of stakes, where there are
    /// several; with none, `coupon_details` is itself the one list that the printer is given.
    QStringList stake_lists;
    /// The fewest seconds left at which an accepted purchase opens betting again.
    int reopens_from = 11;
    /// A purchase empties the banner's text, as it empties the message line.
    bool purchase_empties_banner = false;

    // The info panel.

    /// The game's name on its receipts, and on its account report.
    QString label;
    QString report_label = label;
    /// The banner's free text; empty without a banner.
    QString banner_txt;
    /// The screen's message line that the ticket actions write; empty without one.
    QString line_txt = prefix + "_info_txt";
    int rules_page;
    ActionTells tells;
    /// A cancel is judged by the reply's status rather than by its success.
    bool cancel_judged_by_status = false;
    /// What the history's message line says once a reprint is accepted, and whether the print
    /// hook gets the reprinted ticket while the screen's print switch is off.
    QString reprinted_text = "Ticket Reprinted Successfully";
    bool reprints_despite_print_switch = false;

    // The wheel.

    /// The rings that show the result's digits, the first digit first; none in other games.
    QStringList digit_wheels = {};
    /// The result is the number at a ball, which is out only once a draw has been seen.
    bool has_ball = false;

    /// The objects that its screen carries, besides the panel and those of every screen.
    Inventory placed;
    std::optional<CardFacts> card_facts = std::nullopt;
    std::optional<GridFacts> grid_facts = std::nullopt;

    // What the benchmark asks of it.

    /// Milliseconds from the game's start reply to its first frame, at the first entry of a run
    /// and at a later one; the first at 1920 x 1080 too.
    double first_entry_reach = 80;
    double later_entry_reach = 50;
    double first_entry_reach_1920 = 150;
    /// The picture of the wheel, whose width the spin's floor turns, where no ring of the wheel
    /// tells its `diameter`.
    QString wheel_picture = "";

    [[nodiscard]] Family family() const {
        if (card_facts)
            return Family::cards;
        return has_ball ? Family::roulette : Family::digits;
    }
};

const std::vector<KnownGame>& knownGames();
/// The first known game of each family.
std::vector<KnownGame> oneOfEachFamily();
/// The game of that code; throws for a code that no known game has.
const KnownGame& knownGame(const QString& code);
void PrintTo(const KnownGame& game, std::ostream* out);
/// Names a test of each game by the game's name.
inline std::string nameOf(const testing::TestParamInfo<KnownGame>& info) {
    return info.param.name.toStdString();
}

/// The game that the terminal shows, if it shows one.
const KnownGame* shownGame(const Terminal& terminal);
/// True while a game is shown whose board takes chips.
bool isBettingOpen(Terminal& terminal);

} // namespace tozaro::test
