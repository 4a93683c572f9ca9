#include "panel/print_hooks.h"

#include <QLoggingCategory>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(prints, "tozaro.print", QtWarningMsg)

} // namespace

void PrintHooks::print_purchased_ticket_fn(const PurchasedTicket& ticket) {
    // A ticket's code claims its win, so the trace names only what was printed.
    qCDebug(prints).noquote() << "ticket of" << ticket.game_code;
}

void PrintHooks::print_cancel_ticket_fn(const CancelledTicket& /*ticket*/) {
    qCDebug(prints).noquote() << "cancel of a ticket";
}

void PrintHooks::print_claim_ticket_fn(const ClaimedTicket& /*ticket*/) {
    qCDebug(prints).noquote() << "claim of a ticket";
}

void PrintHooks::print_accounts_fn(const AccountReport& report) {
    qCDebug(prints).noquote() << "account report from" << report.from_date << "to"
                              << report.to_date;
}

} // namespace tozaro
