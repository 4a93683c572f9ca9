/*
 * Stands in for a printer by keeping a copy of each ticket or report handed to it, in the order of
 * the calls and with one list for each kind, so that a test can look at them afterwards.
 */
#pragma once

#include "panel/print_hooks.h"

namespace tozaro::test {

/// Notes what reaches the print hooks.
class RecordingPrinter : public PrintHooks {
public:
    void print_purchased_ticket_fn(const PurchasedTicket& ticket) override {
        tickets.push_back(ticket);
    }
    void print_cancel_ticket_fn(const CancelledTicket& ticket) override {
        cancels.push_back(ticket);
    }
    void print_claim_ticket_fn(const ClaimedTicket& ticket) override { claims.push_back(ticket); }
    void print_accounts_fn(const AccountReport& report) override { reports.push_back(report); }

    std::vector<PurchasedTicket> tickets;
    std::vector<CancelledTicket> cancels;
    std::vector<ClaimedTicket> claims;
    std::vector<AccountReport> reports;
};

} // namespace tozaro::test
