#pragma once

#include "panel/print_hooks.h"

namespace tozaro::test {

/// Notes what reaches the print hooks.
class RecordingPrinter : public PrintHooks {
public:
    void print_purchased_ticket_fn(const PurchasedTicket& ticket) override {
        tickets.push_back(ticket);
    }

    std::vector<PurchasedTicket> tickets;
};

} // namespace tozaro::test
