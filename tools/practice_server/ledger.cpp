/*
 * Keeps the tickets in the order of sale and moves the balance through `book` alone. A sale
 * appends a Pending ticket; `settle` later turns it into Won or Lost, and a claim or cancel books
 * money back. Statuses are as fresh as the last `settle`, so that has to run before they are
 * relied on.
 */
#include "practice_server/ledger.h"

#include "practice_server/refusal.h"

#include <numeric>

namespace practice {
namespace {

using Status = Ticket::Status;

/// Codes count up from here; digits only, so that they are easy to type into the claim box.
constexpr qint64 first_code = 10000001;

} // namespace

double Ticket::sumOfStakes() const {
    double sum = 0;
    for (const Stakes& list : stakes)
        sum = std::accumulate(list.begin(), list.end(), sum);
    return sum;
}

double Ticket::winOf(std::size_t list) const {
    // A ticket without a result, whether undrawn or cancelled, has won 0. A list that wins 72
    // under a bonus of 2 gives 144.
    return result ? game->lists[list].win(stakes[list], result->number) * result->bonus : 0;
}

double Ledger::winsOf(const Game& game, Draw draw) const {
    double sum = 0;
    // Draws never decrease along the list, so the walk from the newest ticket can end at the first
    // earlier draw.
    for (auto it = tickets_.rbegin(); it != tickets_.rend() && it->draw >= draw; ++it) {
        if (it->game == &game && it->draw == draw)
            sum += it->win;
    }
    return sum;
}

void Ledger::settle(const Draws& draws) {
    // Tickets before `first_unsettled_` are finished with. Each is passed once, which matters
    // because `win` is added to, not set.
    while (first_unsettled_ < tickets_.size() && draws.isFixed(tickets_[first_unsettled_].draw)) {
        Ticket& ticket = tickets_[first_unsettled_++];
        if (ticket.status == Status::Cancelled)
            continue;
        ticket.result = draws.resultOf(*ticket.game, ticket.draw);
        for (std::size_t list = 0; list < ticket.stakes.size(); ++list)
            ticket.win += ticket.winOf(list);
        ticket.status = ticket.win > 0 ? Status::Won : Status::Lost;
        if (ticket.status == Status::Won && ticket.auto_claim)
            claim(ticket);
    }
}

Ticket& Ledger::find(const Game& game, const QString& code) {
    // Text that is no number becomes 0 and is refused. Code 10000003 is index 2, so tickets must
    // never be removed or reordered.
    const qint64 number = code.toLongLong();
    require(number >= first_code && number - first_code < std::ssize(tickets_), "No such ticket");
    Ticket& ticket = tickets_[static_cast<std::size_t>(number - first_code)];
    require(ticket.game == &game, "That ticket is for another game");
    return ticket;
}

const Ticket& Ledger::sell(Ticket ticket) {
    ticket.total = ticket.sumOfStakes();
    require(ticket.total > 0, "The ticket has no stakes");
    require(ticket.total <= balance_, "Not enough credit");
    // The code comes from the list's size before the ticket is appended. The reference returned
    // lasts until the next sale, which may move the list.
    ticket.code = QString::number(first_code + std::ssize(tickets_));
    ticket.balance_before = balance_;
    book(ticket, Status::Pending, -ticket.total);
    return tickets_.emplace_back(std::move(ticket));
}

void Ledger::cancel(Ticket& ticket) {
    require(ticket.status != Status::Cancelled, "That ticket was cancelled");
    require(ticket.status == Status::Pending, "That ticket has been drawn");
    book(ticket, Status::Cancelled, ticket.total);
}

void Ledger::claim(Ticket& ticket) {
    require(ticket.status != Status::Cancelled, "That ticket was cancelled");
    // Together these checks let only a Won ticket through to be paid.
    require(ticket.status != Status::Pending, "That ticket has not been drawn yet");
    require(ticket.status != Status::Lost, "That ticket did not win");
    require(ticket.status != Status::Claimed, "That ticket has already been claimed");
    book(ticket, Status::Claimed, ticket.win);
}

void Ledger::claimAll(const Game& game) {
    bool any = false;
    for (Ticket& ticket : tickets_) {
        if (ticket.game == &game && ticket.status == Status::Won) {
            claim(ticket);
            any = true;
        }
    }
    require(any, "There is nothing to claim");
}

void Ledger::book(Ticket& ticket, Status status, double amount) {
    balance_ += amount;
    ticket.status = status;
    ticket.balance_after = balance_;
}

} // namespace practice
