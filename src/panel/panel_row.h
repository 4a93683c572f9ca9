#pragma once

#include "panel/notation.h"

#include <QStringList>
#include <QVariantMap>

namespace tozaro {

/// Where on the game's screen a text goes.
enum class Outlets { none, line, banner, both };

struct ClaimMessages {
    QString accepted_text = "CLAIM SUCCESSFUL";
    QString empty_box_text = "SPECIFY TICKET ID";
    Outlets accepted = Outlets::line;
    Outlets refused = Outlets::line;
    Outlets all_accepted = Outlets::line;
    Outlets all_refused = Outlets::line;
    Outlets empty_box = Outlets::line;

    /// For a game that tells of every claim in its line and its banner alike.
    static ClaimMessages everywhere() {
        constexpr Outlets both = Outlets::both;
        return {.accepted = both,
                .refused = both,
                .all_accepted = both,
                .all_refused = both,
                .empty_box = both};
    }
};

struct CancelRules {
    /// The member of the reply that tells whether the ticket was cancelled.
    QString verdict = "success";
    QString accepted_text = "TICKET CANCELLED";
    QString failed_text = "TICKET CANCEL FAILED";
    Outlets accepted = Outlets::none;
    Outlets failed = Outlets::line;
    bool failure_empties_banner = false;
};

struct ReprintRules {
    /// With the print switch off, nothing is printed and nothing said.
    bool needs_print_switch = false;
    /// Empty: the message line stays as it is.
    QString text = "TICKET REPRINTED";
};

/// What stands before each reply in the diagnostic trace.
struct TraceLabels {
    QString results = "coupon results...";
    QString details = "coupon details... ";
    QString cancel = "cancel completed ";
    QString report = " Accounts.. .............";
    QString report_failure = "game report ... io error ";
    /// The code of a ticket that is to be reprinted is traced too.
    bool reprint_code = false;
};

/// One list of a ticket's stakes, as the bet details show it.
struct StakeBlock {
    int positions = 0;
    std::function<QString(int position)> nameOf;
    std::function<bool(int position, int drawn)> wins = std::equal_to<>();
    /// The member of `win_amount` that holds this list's win. Empty: it is the amount itself.
    QString win_member;
    /// Where several positions can share the win: how many times its stake each one pays.
    std::function<int(int position)> factorOf;
};

/// How one game's info panel differs from the others'.
struct PanelRow {
    /// The panel object's name, after the game's prefix.
    QString name = "_info_page";
    int rules_page = 1;
    /// What the rules page states of the game, by name: its limits, payouts, seconds and the like,
    /// from the row that the game plays by. The page holds only the words around them.
    QVariantMap rule_figures;
    QString print_label;
    /// Empty: the report is printed under `print_label` too.
    QString report_label;
    /// Opening a history tab leaves the dates as they are.
    bool keeps_history_dates = false;
    Notation notation;
    /// The members of `coupon_details` that hold the stakes. None: it is the one list itself.
    QStringList stake_lists;
    /// One for each list of stakes.
    std::vector<StakeBlock> blocks;
    ClaimMessages claim;
    CancelRules cancel;
    ReprintRules reprint;
    TraceLabels traces;
};

} // namespace tozaro
