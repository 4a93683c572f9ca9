/*
 * Answers the terminal's listings of tickets and results and its account report by scanning the
 * ledger and the draws, without changing either. Ticket history first gathers pointers to the
 * matching tickets, then cuts out one page and turns just those into rows. The report sums over
 * the same ledger but leaves cancelled tickets out.
 */
#include "practice_server/operations.h"

#include <QJsonArray>

#include <algorithm>

namespace practice {
namespace {

using Status = Ticket::Status;

constexpr int page_size = 50;
constexpr double commission_percent = 5;

struct Days {
    explicit Days(const Form& form)
        : from(form.date("date_from", "yyyy-MM-dd")), to(form.date("date_to", "yyyy-MM-dd")) {}

    // Both ends count, so equal dates select one whole day; reversed dates select nothing.
    bool contain(QDate day) const { return from <= day && day <= to; }

    QDate from;
    QDate to;
};

/// The terminal sends a switch as the frame it shows: 1 for off, 2 for on.
bool isOn(const Form& form, const QString& field) {
    return form.text(field) == "2";
}

const char* nameOf(Status status) {
    // There is no default label, so a compiler can warn when a new status has no name here.
    switch (status) {
    case Status::Pending:
        return "PENDING";
    case Status::Lost:
        return "NO WIN";
    case Status::Won:
        return "WON";
    case Status::Claimed:
        return "DONE";
    case Status::Cancelled:
        return "CANCELLED";
    }
    Q_UNREACHABLE();
}

QJsonObject rowOf(const Ticket& ticket, const Draws& draws) {
    QJsonObject row = receiptOf(ticket, draws);
    row["play_count"] = Draws::serialOf(ticket.draw);
    row["status"] = nameOf(ticket.status);
    row["win_amount"] = ticket.win;
    // Until the ticket has a result the number is null and the bonus below is 1.
    row["win_number"] = ticket.result ? ticket.result->number : QJsonValue();
    if (ticket.game->has_bonus)
        row["bonus"] = ticket.result ? ticket.result->bonus : 1;
    // Profit is seen from the house: a stake of 100 that wins 360 gives -260. A cancelled ticket's
    // stake went back, so it counts as 0.
    row["coupon_profit"] = ticket.status == Status::Cancelled ? 0 : ticket.total - ticket.win;
    row["credit_before_play"] = ticket.balance_before;
    // Before any claim or cancel this is the balance just after the purchase.
    row["credit_after_claim"] = ticket.balance_after;
    return row;
}

/// Newest first. The all-tickets switch lifts the limit of the two dates.
std::vector<const Ticket*> ticketsAskedFor(const Call& call) {
    const Game& game = call.form.game();
    const Days days(call.form);
    const bool any_day = isOn(call.form, "all");
    const bool only_unclaimed = isOn(call.form, "unclaimed");
    std::vector<const Ticket*> found;
    for (const Ticket& ticket : call.house.ledger.tickets()) {
        // Unclaimed means Won and not yet paid, so pending and lost tickets are left out too. The
        // pointers stay valid because nothing is sold while the reply is built.
        if (ticket.game == &game && (any_day || days.contain(ticket.bought_on)) &&
            (!only_unclaimed || ticket.status == Status::Won))
            found.push_back(&ticket);
    }
    std::ranges::reverse(found);
    return found;
}

} // namespace

QJsonObject ticketHistory(const Call& call) {
    const std::vector<const Ticket*> tickets = ticketsAskedFor(call);
    const int count = static_cast<int>(tickets.size());
    // Rounds up: 101 tickets make 150 / 50 = 3 pages. An empty list still has one page, which
    // keeps the clamp below in a valid range.
    const int pages = std::max(1, (count + page_size - 1) / page_size);
    // A claim can empty the last page of unclaimed tickets just before it is asked for again.
    const int page = std::clamp(call.form.text("page").toInt(), 1, pages);
    QJsonArray rows;
    // Page 3 of 101 tickets starts at index 100 and ends before min(101, 150), so it holds one
    // row.
    for (int i = (page - 1) * page_size; i < std::min(count, page * page_size); ++i)
        rows.append(rowOf(*tickets[i], call.house.draws));
    return {{"data", rows},
            {"current_page", page},
            {"total_pages", pages},
            {"total_summary_act", count}};
}

QJsonObject resultsOfDay(const Call& call) {
    const Game& game = call.form.game();
    const QDate day = call.form.date("date", "yyyy/MM/dd");
    const Draws& draws = call.house.draws;
    const Draw first = draws.firstOf(day);
    // `end` itself is not listed. For the current day it is the coming draw, whose result must not
    // be given away.
    const Draw end = std::min(draws.firstOf(day.addDays(1)), draws.coming());
    QJsonArray rows;
    for (Draw draw = end - 1; draw >= first; --draw) {
        const Result result = draws.resultOf(game, draw);
        QJsonObject row{{"result_time", draws.shortTimeOf(draw)}, {"number", result.number}};
        if (game.has_bonus)
            row["bonus"] = result.bonus;
        rows.append(row);
    }
    return {{"data", rows}};
}

QJsonObject accountReport(const Call& call) {
    const Game& game = call.form.game();
    const Days days(call.form);
    double sales = 0;
    double wins = 0;
    double claimed = 0;
    for (const Ticket& ticket : call.house.ledger.tickets()) {
        if (ticket.game != &game || !days.contain(ticket.bought_on) ||
            ticket.status == Status::Cancelled)
            continue;
        // Pending tickets count as sales with a win of 0.
        sales += ticket.total;
        wins += ticket.win;
        claimed += ticket.status == Status::Claimed ? ticket.win : 0;
    }
    // Sales of 1000 and wins of 700 give a profit of 300, a commission of 50 and 250 to pay.
    const double commission = sales * commission_percent / 100;
    return {{"date_from", days.from.toString(Qt::ISODate)},
            {"date_to", days.to.toString(Qt::ISODate)},
            {"player_name", call.house.player},
            {"total_coupon_amt", sales},
            {"total_win_amt", wins},
            {"total_claim_amt", claimed},
            {"total_unclaim_amt", wins - claimed},
            {"total_profit", sales - wins},
            {"parent_profit", commission},
            {"total_to_pay", sales - wins - commission}};
}

} // namespace practice
