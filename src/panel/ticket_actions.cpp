/*
 * Sends claims, cancels and reprints to the server and applies their replies. Each action hands
 * send an address and two member functions; when the answer comes, send looks up the panel then on
 * the game's screen and calls one of them on its actions. Replies that change the balance go
 * through settle, which shows the text and the balance and reloads the history. Tokens held by the
 * callbacks tell what is still on its way.
 */
#include "panel/ticket_actions.h"

#include "panel/info_panel.h"
#include "panel/ticket_stakes.h"

namespace tozaro {

// The reprint button is hooked here and not with the betting controls, so it also works while
// betting is closed. A press is ignored while an earlier reprint's token lives.
TicketActions::TicketActions(const PanelContext& panel, HistoryView& history)
    : panel_(panel), history_(history),
      reprint_hook_(panel.frame["btn_reprint"].on(Event::press, [this] {
          if (!reprints_out_.any())
              actOnSelected(&TicketActions::reprint_fn);
      })) {}

// The handles go to the caller, who thereby decides how long these buttons work. The lock is
// tested at each press, not at hooking, since it changes while the hooks stand.
void TicketActions::hookBettingControls(Handles& hooks) {
    hooks += panel_.onScreen("_claim_btn").on(Event::press, [this] { main_winclaim_fn(); });
    hooks += panel_.frame["btn_claim"].on(Event::press, [this] {
        if (!claims_locked_)
            actOnSelected(&TicketActions::claim_fn);
    });
    hooks += panel_.frame["btn_allClaim"].on(Event::press, [this] {
        if (!claims_locked_)
            claimAll_fn();
    });
    hooks += panel_.frame["btn_cancel"].on(
        Event::press, [this] { actOnSelected(&TicketActions::cancel_ticket_fn); });
}

// No callback may capture this: the panel can be closed and opened again before the answer comes.
// If the game's screen has no panel by then, receiver gives null and the reply is only traced.
void TicketActions::send(const Operation& operation, const Form& form,
                         std::vector<Outstanding::Token> counts) const {
    Root& root = panel_.root;
    const int screen = panel_.game.screen;
    const auto receiver = [&root, screen] {
        InfoPanel* panel = InfoPanel::shownOn(root, screen);
        return panel ? &panel->actions() : nullptr;
    };
    // Each counts for as long as the request's callbacks live: until its reply has been applied,
    // so that a purchase that waited goes out from its balance.
    if (operation.settles) {
        counts.push_back(settling().token());
        counts.push_back(panel_.sfs_global.money_out.token());
    }
    // Neither callback reads counts. Capturing it is what keeps the tokens alive, so it must stay
    // in both lists even though it looks unused.
    const auto completed = [&root, receiver, operation, counts](const Reply& reply) {
        root.server.trace(operation.trace_label, reply);
        TicketActions* actions = receiver();
        // An unreadable reply closes the game without reaching the handler; a readable one closes
        // it when the handler returns false.
        if (actions && !(reply.readable() && (actions->*operation.completed)(reply)))
            actions->panel_.host.close_game_fn();
    };
    const auto failed = [receiver, operation, counts](Failure failure) {
        if (TicketActions* actions = receiver())
            (actions->*operation.failed)(failure);
    };
    root.requests.post(operation.address, form, completed, failed);
}

// The count lives in global under the screen number and not in this object, so a panel opened
// later still sees the actions sent from an earlier one.
Outstanding& TicketActions::settling() const {
    return panel_.sfs_global.ticket_actions_out[panel_.game.screen];
}

bool TicketActions::isSettling() const {
    return settling().any();
}

Handle TicketActions::whenSettled(Task then) const {
    return settling().whenDone(std::move(then));
}

bool TicketActions::isAwaited() const {
    return settling().awaited();
}

Form TicketActions::formFor(const QString& coupon_code) const {
    return {{"game_code", panel_.game.game_code}, {"coupon_code", coupon_code}};
}

// With no ticket selected the message line is still emptied, but nothing is sent.
void TicketActions::actOnSelected(void (TicketActions::*action)(const QString&)) {
    panel_.tell("");
    if (const std::optional<TicketRow>& selected = panel_.sfs_global.selected_Coupon)
        (this->*action)(selected->Id);
}

void TicketActions::tell(const QString& text, Outlets outlets) const {
    panel_.tell(text);
    panel_.tellOnScreen(text, outlets);
}

// The balance is checked before anything is said. Without one the result is false, which makes
// send close the game, so no success text appears beside an outdated balance.
bool TicketActions::settle(const Reply& reply, const QString& text, Outlets outlets) {
    const std::optional<Money> balance = reply["balance"].money();
    if (!balance)
        return false;
    tell(text, outlets);
    panel_.host.showServerBalance(*balance);
    history_.view_summary_call_fn();
    return true;
}

// Claims the code typed on the screen, without needing a selected ticket. The field is emptied
// only after its text has been passed on.
void TicketActions::main_winclaim_fn() {
    const Object field = panel_.onScreen("_claim_txt");
    if (field.text().isEmpty()) {
        panel_.tellOnScreen(panel_.row.claim.empty_box_text, panel_.row.claim.empty_box);
        return;
    }
    claim_fn(field.text());
    field.setText("");
}

void TicketActions::claim_fn(const QString& coupon_code) {
    send({panel_.sfs_global.sfs_prize_pay, "coupon prize.............   ",
          &TicketActions::completed_take_fn, &TicketActions::ioerror_take_fn},
         formFor(coupon_code));
    // Holds back the claim and claim-all buttons until applyClaim or unlockClaims frees them. A
    // failed request does not free them but closes the game.
    claims_locked_ = true;
}

void TicketActions::claimAll_fn() {
    send({panel_.sfs_global.sfs_allprize_pay, "claimAll response ...................   ",
          &TicketActions::completed_claimAll_fn, &TicketActions::ioerror_take_fn},
         {{"game_code", panel_.game.game_code}});
    claims_locked_ = true;
}

// The slip is printed only once the claim has been settled. A refused claim also returns true from
// applyClaim, so acceptance is tested again here. A win amount that cannot be read is printed as
// 0.
bool TicketActions::completed_take_fn(const Reply& reply) {
    if (!applyClaim(reply, panel_.row.claim.accepted, panel_.row.claim.refused))
        return false;
    if (reply.accepted() && panel_.sfs_global.print_claimed) {
        panel_.printer.print_claim_ticket_fn({.game_label = panel_.row.print_label,
                                              .coupon_code = reply["coupon_code"].text(),
                                              .win_amount = reply["win_amount"].money().value_or(0),
                                              .claim_time = reply["coupon_win_time"].text(),
                                              .ticket_time = reply["coupon_buy_time"].text()});
    }
    return true;
}

// Shares the accepted text with a single claim, but has its own outlets and prints no slip.
bool TicketActions::completed_claimAll_fn(const Reply& reply) {
    return applyClaim(reply, panel_.row.claim.all_accepted, panel_.row.claim.all_refused);
}

// The lock goes first, so the player can claim again after a refusal too. A refusal shows the
// server's own message and returns true, which keeps the game open. A reply that is neither
// accepted nor refused changes nothing else. Only an accepted claim without a balance gives false.
bool TicketActions::applyClaim(const Reply& reply, Outlets accepted, Outlets refused) {
    unlockClaims();
    if (reply.accepted()) {
        panel_.host.showTotal();
        return settle(reply, panel_.row.claim.accepted_text, accepted);
    }
    if (reply.refused())
        tell(reply["message"].text(), refused);
    return true;
}

void TicketActions::ioerror_take_fn(Failure /*failure*/) {
    // The server may have paid; the lobby reads the balance again.
    panel_.host.close_game_fn();
}

void TicketActions::cancel_ticket_fn(const QString& coupon_code) {
    send({panel_.sfs_global.sfs_coupon_rem, panel_.row.traces.cancel,
          &TicketActions::completed_cancelBet_fn, &TicketActions::ioerror_cancelBet_fn},
         formFor(coupon_code));
}

// The member that holds the verdict differs by game, so it is passed to accepted(). Whatever is
// not accepted counts as a failed cancel, told with the row's fixed text and not the server's
// message, and the game stays open.
bool TicketActions::completed_cancelBet_fn(const Reply& reply) {
    const CancelRules& rules = panel_.row.cancel;
    if (!reply.accepted(rules.verdict)) {
        // The banner is emptied before the failure is told: the other way round, a text sent to
        // the banner would be wiped at once.
        if (rules.failure_empties_banner)
            panel_.host.emptyBanner();
        tell(rules.failed_text, rules.failed);
        return true;
    }
    if (!settle(reply, rules.accepted_text, rules.accepted))
        return false;
    if (panel_.sfs_global.print_canceled) {
        panel_.printer.print_cancel_ticket_fn({.game_label = panel_.row.print_label,
                                               .coupon_code = reply["coupon_code"].text(),
                                               .draw_time = reply["coupon_time"].text(),
                                               .cancel_time = reply["coupon_cancel_time"].text(),
                                               .ticket_time = reply["coupon_buy_time"].text(),
                                               .amount = reply["play_amount"].money().value_or(0)});
    }
    return true;
}

// Unlike a failed claim, this leaves the game open and tells the player nothing.
void TicketActions::ioerror_cancelBet_fn(Failure failure) {
    Server::trace(failure == Failure::transport ? "io cancel error....."
                                                : "security  cancel error.....");
}

void TicketActions::reprint_fn(const QString& coupon_code) {
    if (panel_.row.traces.reprint_code)
        panel_.root.server.traceReceived(coupon_code);
    // The false marks an action without a balance, so a purchase does not wait for it. The token
    // from reprints_out_ is what blocks a second reprint until this one is answered.
    send({panel_.sfs_global.sfs_coupon_repeat, "reprint completed ",
          &TicketActions::completed_reprint_fn, &TicketActions::ioerror_reprint_fn, false},
         formFor(coupon_code), {reprints_out_.token()});
}

// A refusal is told even when the print switch is off; the switch matters only for an accepted
// reply. Stakes that cannot be read give false and close the game, and nothing is printed.
bool TicketActions::completed_reprint_fn(const Reply& reply) {
    const ReprintRules& rules = panel_.row.reprint;
    if (reply.refused())
        panel_.tell(reply["message"].text());
    if (!reply.accepted() || (rules.needs_print_switch && !panel_.sfs_global.print_enabled))
        return true;
    const std::optional<std::vector<Values>> stakes = stakeListsOf(reply, panel_.row);
    if (!stakes)
        return false;
    printTicket(reply, *stakes, "coupon_time", "coupon_buy_time", "play_amount");
    if (!rules.text.isEmpty())
        panel_.tell(rules.text);
    return true;
}

void TicketActions::ioerror_reprint_fn(Failure failure) {
    Server::trace(failure == Failure::transport ? "io reprint error....."
                                                : "security reprint error.....");
}

void TicketActions::printPurchase(const Record& reply) const {
    // The server has sold the ticket whatever else its reply holds.
    printTicket(reply, readableStakeListsOf(reply, panel_.row), "draw_time", "coupon_time",
                "total_bet");
}

// The three names are of one type, so swapped arguments would still compile. Take care with
// coupon_time: it is the ticket's time in a purchase reply, but the draw's time in a reprint
// reply.
void TicketActions::printTicket(const Record& reply, const std::vector<Values>& stakes,
                                const char* draw_time, const char* ticket_time,
                                const char* amount) const {
    panel_.printer.print_purchased_ticket_fn({.game_code = panel_.game.game_code,
                                              .coupon_code = reply["coupon_code"].text(),
                                              .stakes = stakes,
                                              .draw_time = reply[draw_time].text(),
                                              .ticket_time = reply[ticket_time].text(),
                                              .amount = reply[amount].money().value_or(0)});
}

} // namespace tozaro
