/*
 * Fetches the account for a range of days, shows its amounts and keeps part of them for printing.
 * Opening the tab or pressing the view button leads to findReport_here, which empties the view and
 * posts the request. The reply goes to a static function that parses it whole, stores it in global
 * and then looks up the panel on the game's screen, which need not be the one that asked. Printing
 * reads only what global holds, so it prints the last report that was kept, even while the view is
 * empty.
 */
#include "panel/report_view.h"

#include "panel/info_panel.h"
#include "panel/status_looks.h"

namespace tozaro {
namespace {

// Ties one cell of the view to the reply member that fills it and, where kept is not null, to the
// field of global that stores it.
struct AmountLine {
    const char* field;
    const char* member;
    /// Where it is kept for PRINT, if it is.
    Money global::*kept = nullptr;
};

// Figures::amounts runs parallel to this table, so a line's place here is its index there. Keep
// the array size equal to the number of entries: a larger size compiles, but the extra lines would
// have null names.
constexpr std::array<AmountLine, 7> amount_lines{{
    {"txt_play", "total_coupon_amt", &global::roomData_salePoint},
    {"txt_win", "total_win_amt", &global::roomData_winPoint},
    {"txt_claim", "total_claim_amt"},
    {"txt_unclaim", "total_unclaim_amt"},
    {"txt_end", "total_profit"},
    {"txt_comm", "parent_profit", &global::roomData_comnPoint},
    {"txt_ntp", "total_to_pay", &global::roomData_ntpPoint},
}};

} // namespace

// A reply is parsed in full before anything is stored or shown, so one bad amount leaves both
// global and the view as they were.
struct ReportView::Figures {
    /// Nothing unless the reply is accepted and all its amounts are JSON numbers.
    static std::optional<Figures> of(const Reply& reply) {
        // The unclaimed amount is read here before it is checked. The loop below rejects the whole
        // reply if it is not a number, so has_unclaimed never rests on a bad value.
        Figures figures{.date_from = reply["date_from"].text(),
                        .date_to = reply["date_to"].text(),
                        .player_name = reply["player_name"].text(),
                        .has_unclaimed = reply["total_unclaim_amt"].number() > 0};
        for (const AmountLine& line : amount_lines) {
            const std::optional<Money> amount = reply[line.member].money();
            // Both tests are needed: money() can also read an amount out of a text, as keepIn
            // relies on, while the report takes JSON numbers only.
            if (!amount || !reply.isNumber(line.member))
                return std::nullopt;
            figures.amounts.append(amount->twoDecimals());
        }
        return reply.accepted() ? std::optional(figures) : std::nullopt;
    }

    // The amounts are read back from their two-decimal texts, so the printout agrees with what is
    // shown. Index 0 goes to roomData_salePoint; index 2, txt_claim, has no field in global and is
    // skipped.
    void keepIn(global& sfs_global) const {
        sfs_global.roomData_fromDate = date_from;
        sfs_global.roomData_toDate = date_to;
        for (int line = 0; line < amounts.size(); ++line) {
            if (const auto kept = amount_lines.at(line).kept)
                sfs_global.*kept = Value(amounts[line]).money().value_or(0);
        }
    }

    QString date_from;
    QString date_to;
    QString player_name;
    bool has_unclaimed;
    /// As they are shown, one for each of `amount_lines`.
    QStringList amounts;
};

// datas_ is looked up in view_, so view_ must stay declared before it. The handlers capture this,
// and hooks_ is declared last so that it is destroyed before the objects they use.
ReportView::ReportView(const PanelContext& panel)
    : panel_(panel), view_(panel.frame["info_report"]), datas_(view_["datas"]) {
    hooks_ +=
        panel.frame.button(Tab::report).on(Event::press, [this] { display_info_report_fn(); });
    hooks_ += view_["btn_view"].on(Event::press, [this] { acess_info_report_fn(); });
    hooks_ += view_["btn_print"].on(Event::click, [this] { printReport_fN(); });
}

// The days are set from today before the search, because findReport_here reads them from
// report_days. The checks for an empty date belong to the view button and are not made here.
void ReportView::display_info_report_fn() const {
    panel_.selectTab(Tab::report);
    view_["btn_view"].setLit(true);
    view_["btn_print"].setLit(true);
    panel_.frame.report_days.show(panel_.sfs_global.today.date());
    findReport_here();
}

// With both dates empty only the From message appears, since it is tested first. In either case no
// request goes out, and the figures already on view stay.
void ReportView::acess_info_report_fn() const {
    panel_.frame.removeCalendars_fn();
    if (panel_.frame.report_days.from.isEmpty())
        view_["message_txt"].setText("Select From date to find report");
    else if (panel_.frame.report_days.to.isEmpty())
        view_["message_txt"].setText("Select To date to find report");
    else
        findReport_here();
}

// The old figures are emptied and hidden before the request goes out, so a failed or rejected
// reply leaves an empty view and not the amounts of other days. What global keeps for printing is
// not touched.
void ReportView::findReport_here() const {
    view_["message_txt"].setText("");
    datas_["txt_name"].setText("");
    for (const AmountLine& line : amount_lines)
        datas_[line.field].setText("");
    datas_.hide();
    panel_.frame.setBusy(false);

    const DateSpan& days = panel_.frame.report_days;
    const TraceLabels& traces = panel_.row.traces;
    // The callbacks hold root, the screen number and the trace texts, but not this, because the
    // panel may be gone when the answer comes. A failure is only traced.
    panel_.root.requests.post(
        panel_.sfs_global.sfs_accounts_datas,
        {{"game_code", panel_.game.game_code},
         {"date_from", days.from.yearFirst('-')},
         {"date_to", days.to.yearFirst('-')}},
        [&root = panel_.root, screen = panel_.game.screen,
         label = traces.report](const Reply& reply) {
            root.server.trace(label, reply);
            completed_report_fn(root, screen, reply);
        },
        [line = traces.report_failure](Failure) { Server::trace(line); });
}

// Storing comes before the lookup of the panel, so the report can be printed even if the game's
// screen has no panel by now. A reply without valid figures ends here without a message.
void ReportView::completed_report_fn(Root& root, int screen, const Reply& reply) {
    const std::optional<Figures> figures = Figures::of(reply);
    if (!figures)
        return;
    figures->keepIn(root.sfs_global);
    if (InfoPanel* panel = InfoPanel::shownOn(root, screen))
        panel->report().show(*figures);
}

// The unclaimed cell gets a look besides its text, taken from the number and not from the text.
// Showing datas_ comes last and undoes the hide in findReport_here.
void ReportView::show(const Figures& figures) const {
    datas_["txt_name"].setText(figures.player_name);
    for (int line = 0; line < figures.amounts.size(); ++line)
        datas_[amount_lines.at(line).field].setText(figures.amounts[line]);
    datas_["txt_unclaim"].set("statusLook", unclaimedLook(figures.has_unclaimed));
    datas_.show();
}

// An empty from date stands for no report kept. The dates printed are those the server returned
// with the figures, not those now in the date fields.
void ReportView::printReport_fN() const {
    const global& kept = panel_.sfs_global;
    if (kept.roomData_fromDate.isEmpty())
        return;
    const PanelRow& row = panel_.row;
    panel_.printer.print_accounts_fn(
        {.game_label = row.report_label.isEmpty() ? row.print_label : row.report_label,
         .from_date = kept.roomData_fromDate,
         .to_date = kept.roomData_toDate,
         .sales = kept.roomData_salePoint,
         .wins = kept.roomData_winPoint,
         .commission = kept.roomData_comnPoint,
         .net_to_pay = kept.roomData_ntpPoint});
}

} // namespace tozaro
