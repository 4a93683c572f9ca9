#pragma once

#include "model/value.h"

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

struct CancelledTicket {
    QString game_label;
    QString coupon_code;
    QString draw_time;
    QString cancel_time;
    QString ticket_time;
    Money amount;
};

struct ClaimedTicket {
    QString game_label;
    QString coupon_code;
    Money win_amount;
    QString claim_time;
    QString ticket_time;
};

struct AccountReport {
    QString game_label;
    QString from_date;
    QString to_date;
    Money sales;
    Money wins;
    Money commission;
    Money net_to_pay;
};

/// Where each printout falls due: the one seam towards a ticket printer.
/// This terminal has none, so the bodies only write to the logging category "tozaro.print".
class PrintHooks {
public:
    virtual ~PrintHooks() = default;

    virtual void print_purchased_ticket_fn(const PurchasedTicket& ticket);
    virtual void print_cancel_ticket_fn(const CancelledTicket& ticket);
    virtual void print_claim_ticket_fn(const ClaimedTicket& ticket);
    virtual void print_accounts_fn(const AccountReport& report);
};

} // namespace tozaro
