#pragma once

#include "shell/value.h"

namespace tozaro {

struct PurchasedTicket {
    QString game_code;
    QString coupon_code;
    /// One list, or three in the games with three kinds of bet.
    std::vector<Values> stakes;
    QString draw_time;
    QString ticket_time;
    Money amount;
};

/// Where each printout falls due: the one seam towards a ticket printer.
/// This terminal has none, so the bodies are empty.
class PrintHooks {
public:
    virtual ~PrintHooks() = default;

    virtual void print_purchased_ticket_fn(const PurchasedTicket& /*ticket*/) {}
};

} // namespace tozaro
