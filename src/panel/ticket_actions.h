#pragma once

#include "panel/history_view.h"

namespace tozaro {

/// Claim, claim all, cancel and reprint. The server acts on them whether or not the player stays,
/// so their replies go to whichever panel the game's screen has by then.
class TicketActions {
public:
    TicketActions(const PanelContext& panel, HistoryView& history);

    /// Those that move money work only while betting is open.
    void hookBettingControls(Handles& hooks);
    /// Frees CLAIM and ALL CLAIM, even while a claim is out.
    void unlockClaims() { claims_locked_ = false; }
    /// Hands an accepted purchase to the print hook, with what can be read of its stakes.
    void printPurchase(const Record& reply) const;
    /// A claim, claim all or cancel of the game is on its way, from this visit or an earlier one.
    /// Its balance counts a purchase sent beside it or not, as the server happens to take them.
    [[nodiscard]] bool isSettling() const;
    /// Runs `then` once none of those is on its way any more, unless the handle has gone first.
    Handle whenSettled(Task then) const;
    /// A purchase waits for those answers.
    [[nodiscard]] bool isAwaited() const;

private:
    struct Operation {
        QString address;
        QString trace_label;
        /// False when the reply cannot be applied, which closes the game.
        bool (TicketActions::*completed)(const Reply&);
        void (TicketActions::*failed)(Failure);
        /// Its reply carries a balance.
        bool settles = true;
    };

    /// `counts` go with the request's callbacks, as do those of an action that settles.
    void send(const Operation& operation, const Form& form,
              std::vector<Outstanding::Token> counts = {}) const;
    [[nodiscard]] Outstanding& settling() const;
    [[nodiscard]] Form formFor(const QString& coupon_code) const;
    /// Empties the message line, and passes the selected ticket's code, if any, to `action`.
    void actOnSelected(void (TicketActions::*action)(const QString&));
    void tell(const QString& text, Outlets outlets) const;
    /// Shows an accepted action's text and balance, and asks for the history again.
    [[nodiscard]] bool settle(const Reply& reply, const QString& text, Outlets outlets);

    void main_winclaim_fn();
    void claim_fn(const QString& coupon_code);
    void claimAll_fn();
    bool completed_take_fn(const Reply& reply);
    bool completed_claimAll_fn(const Reply& reply);
    bool applyClaim(const Reply& reply, Outlets accepted, Outlets refused);
    void ioerror_take_fn(Failure failure);

    void cancel_ticket_fn(const QString& coupon_code);
    bool completed_cancelBet_fn(const Reply& reply);
    void ioerror_cancelBet_fn(Failure failure);

    void reprint_fn(const QString& coupon_code);
    bool completed_reprint_fn(const Reply& reply);
    void ioerror_reprint_fn(Failure failure);
    /// The purchase and the reprint reply name the same three things differently.
    void printTicket(const Record& reply, const std::vector<Values>& stakes, const char* draw_time,
                     const char* ticket_time, const char* amount) const;

    const PanelContext& panel_;
    HistoryView& history_;
    bool claims_locked_ = false;
    /// A reprint is on its way: REPRINT waits for its answer.
    Outstanding reprints_out_;
    Handle reprint_hook_;
};

} // namespace tozaro
