/*
 * Carries out the terminal's requests to buy, reprint, cancel, claim and inspect tickets. A
 * purchase is read and checked in full before the ledger sells it; the other operations on a
 * single ticket look it up by its code first. The ledger makes the changes and throws a Refusal
 * when one is not allowed, so replies are built after it has returned and show the new balance.
 */
#include "practice_server/operations.h"
#include "practice_server/refusal.h"

#include <QJsonArray>

#include <algorithm>

namespace practice {
namespace {

Ticket& namedTicket(const Call& call) {
    return call.house.ledger.find(call.form.game(), call.form.text("coupon_code"));
}

/// A game with one list of stakes sends its value bare, the others an object with one for each.
QJsonValue byList(const Game& game, QString StakeList::*name,
                  const std::function<QJsonValue(std::size_t)>& value_of) {
    // `name` selects which member of `StakeList` supplies the keys, so stakes and wins can be sent
    // under different names. With a single list no key is needed.
    if (game.lists.size() == 1)
        return value_of(0);
    QJsonObject values;
    for (std::size_t list = 0; list < game.lists.size(); ++list)
        values.insert(game.lists[list].*name, value_of(list));
    return values;
}

QJsonValue stakesOf(const Ticket& ticket) {
    return byList(*ticket.game, &StakeList::field, [&](std::size_t list) {
        QJsonArray stakes;
        std::ranges::copy(ticket.stakes[list], std::back_inserter(stakes));
        return stakes;
    });
}

void checkWinValues(const Form& form, const Ticket& ticket) {
    const Game& game = *ticket.game;
    const std::vector<int> stated = form.amounts("win_values", game.numbers);
    for (int number = 0; number < game.numbers; ++number) {
        // Wins are stated without the bonus, which is not known at purchase. A stake of 10 on a
        // position that pays 36 must be stated as 360 for each number it covers.
        require(stated[number] == game.lists[0].win(ticket.stakes[0], number),
                "The stated wins do not follow from the stakes");
    }
}

Ticket readTicket(const Form& form) {
    Ticket ticket;
    ticket.game = &form.game();
    ticket.auto_claim = form.text("auto_claim") == "true";
    // Stakes are stored in the order of the game's lists, because `winOf` and `stakesOf` pair the
    // two by index.
    for (const StakeList& list : ticket.game->lists)
        ticket.stakes.push_back(form.amounts(list.field, list.positions));
    require(form.number("total_bet_amount") == ticket.sumOfStakes(),
            "The total is not the sum of the stakes");
    if (ticket.game->sends_win_values)
        checkWinValues(form, ticket);
    return ticket;
}

} // namespace

QJsonObject receiptOf(const Ticket& ticket, const Draws& draws) {
    return {{"coupon_code", ticket.code},
            {"coupon_time", stamp(draws.timeOf(ticket.draw))},
            {"coupon_buy_time", stamp(ticket.bought_at)},
            {"play_amount", ticket.total}};
}

QJsonObject purchase(const Call& call) {
    const Draws& draws = call.house.draws;
    Ticket wanted = readTicket(call.form);
    wanted.draw = draws.coming();
    wanted.bought_at = draws.now();
    wanted.bought_on = draws.now().date();
    // The coming draw can be fixed before its time arrives. This must be tested before the sale,
    // since a ticket sold afterwards would bet on a settled result.
    require(!draws.isFixed(wanted.draw), "Betting is closed for this draw");

    // The sold ticket is read from here on, as `wanted` has been moved from and lacks the code
    // that `sell` assigns.
    const Ticket& ticket = call.house.ledger.sell(std::move(wanted));
    // Here alone `coupon_time` is the time of the purchase; elsewhere it is the draw's.
    return {{"coupon_code", ticket.code},
            {"coupon_details", stakesOf(ticket)},
            {"coupon_time", stamp(ticket.bought_at)},
            {"draw_time", stamp(draws.timeOf(ticket.draw))},
            {"total_bet", ticket.total}};
}

QJsonObject reprint(const Call& call) {
    const Ticket& ticket = namedTicket(call);
    // Drawn and claimed tickets can still be reprinted; no money moves.
    require(ticket.status != Ticket::Status::Cancelled, "That ticket was cancelled");
    QJsonObject reply = receiptOf(ticket, call.house.draws);
    reply["coupon_details"] = stakesOf(ticket);
    return reply;
}

QJsonObject cancel(const Call& call) {
    Ticket& ticket = namedTicket(call);
    call.house.ledger.cancel(ticket);
    QJsonObject reply = receiptOf(ticket, call.house.draws);
    // Read after the cancel, so it includes the returned stake.
    reply["balance"] = call.house.ledger.balance();
    reply["coupon_cancel_time"] = stamp(call.house.draws.now());
    if (ticket.game->cancel_sets_status)
        reply["status"] = true;
    return reply;
}

QJsonObject claim(const Call& call) {
    Ticket& ticket = namedTicket(call);
    call.house.ledger.claim(ticket);
    QJsonObject reply = receiptOf(ticket, call.house.draws);
    reply["balance"] = call.house.ledger.balance();
    // The whole win with its bonus, as `settle` summed it over the lists.
    reply["win_amount"] = ticket.win;
    reply["coupon_win_time"] = stamp(call.house.draws.now());
    return reply;
}

QJsonObject claimAll(const Call& call) {
    call.house.ledger.claimAll(call.form.game());
    return {{"balance", call.house.ledger.balance()}};
}

QJsonObject ticketDetails(const Call& call) {
    const Ticket& ticket = namedTicket(call);
    // Computed for each list from the stored result. While there is none, `win_number` is null and
    // the wins are 0.
    const auto win_of = [&](std::size_t list) { return ticket.winOf(list); };
    return {{"coupon_details", stakesOf(ticket)},
            {"win_number", ticket.result ? ticket.result->number : QJsonValue()},
            {"win_amount", byList(*ticket.game, &StakeList::win_member, win_of)}};
}

} // namespace practice
