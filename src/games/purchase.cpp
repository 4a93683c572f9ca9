#include "games/purchase.h"

namespace tozaro {

void Purchase::send(const Board& board, const OnReply& accepted, const Task& lost) {
    Form form{{"game_code", game_code_},
              {"game_type", sfs_global_.game_type},
              {"auto_claim", sfs_global_.autoClaim_enabled ? "true" : "false"}};
    board.writeStakes(form);
    form.add("player_credit", sfs_global_.player_credit.plain());
    form.add("total_bet_amount", sfs_global_.total_bet.plain());

    sfs_global_.buy_send = true;
    // It counts until its answer has been handled or the request is over, also once the screen
    // has gone: a logout waits for it, so that the server has settled the ticket by then.
    const Outstanding::Token out = sfs_global_.money_out.token();
    requests_.post(
        sfs_global_.sfs_room_lot, form,
        [self = self_, accepted, lost, out](const Reply& reply) {
            Purchase* const purchase = *self;
            if (!purchase)
                return;
            purchase->server_.trace("purchase ", reply);
            purchase->sfs_global_.buy_send = false;
            if (reply.strictSuccess() == true)
                accepted(reply);
            else
                lost();
        },
        [self = self_, lost, out](Failure) {
            Purchase* const purchase = *self;
            if (!purchase)
                return;
            purchase->sfs_global_.buy_send = false;
            lost();
        });
}

} // namespace tozaro
