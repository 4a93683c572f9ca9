#include "panel/info_panel.h"

namespace tozaro {

InfoPanel::InfoPanel(Root& root, const Object& screen, const GameDescriptor& game,
                     const PanelRow& row, PanelHost& host, PrintHooks& printer)
    : sfs_global_(root.sfs_global), screen_(screen), game_(game), row_(row), host_(host),
      printer_(printer) {}

void InfoPanel::info_panel_setup_fn() {
    screen_[game_.prefix + "_print_enable_btn"].setLit(sfs_global_.print_enabled);
    screen_[game_.prefix + "_autoclaim_enable_btn"].setLit(sfs_global_.autoClaim_enabled);
}

void InfoPanel::hookBettingControls(Handles& hooks) {
    const Object print = screen_[game_.prefix + "_print_enable_btn"];
    hooks += print.on(Event::press, [this, print] {
        sfs_global_.print_enabled = !sfs_global_.print_enabled;
        print.setLit(sfs_global_.print_enabled);
    });
    const Object auto_claim = screen_[game_.prefix + "_autoclaim_enable_btn"];
    hooks += auto_claim.on(Event::press, [this, auto_claim] {
        sfs_global_.autoClaim_enabled = !sfs_global_.autoClaim_enabled;
        auto_claim.setLit(sfs_global_.autoClaim_enabled);
        host_.showAutoClaim(sfs_global_.autoClaim_enabled);
    });
}

void InfoPanel::hide() {}

bool InfoPanel::printPurchase(const Record& reply) {
    PurchasedTicket ticket{.game_code = game_.game_code,
                           .coupon_code = reply["coupon_code"].text(),
                           .draw_time = reply["draw_time"].text(),
                           .ticket_time = reply["coupon_time"].text(),
                           .amount = reply["total_bet"].money().value_or(0)};
    const bool nested = !row_.stake_lists.isEmpty();
    const std::optional<Record> holder = nested ? reply.record("coupon_details") : reply;
    for (const QString& member : nested ? row_.stake_lists : QStringList{"coupon_details"}) {
        const std::optional<Values> stakes = holder ? holder->list(member) : std::nullopt;
        if (!stakes)
            return false;
        ticket.stakes.push_back(*stakes);
    }
    printer_.print_purchased_ticket_fn(ticket);
    return true;
}

} // namespace tozaro
