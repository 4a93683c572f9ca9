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
    // It counts while the request's callbacks live: until its answer has been handled, when the
    // request is over, or until the screen has gone.
    const Outstanding::Token out = sfs_global_.money_out.token();
    request_ = server_.post(
        sfs_global_.sfs_room_lot, form,
        [this, accepted, lost, out](const Reply& reply) {
            const Handle answered = std::move(request_);
            server_.trace("purchase ", reply);
            sfs_global_.buy_send = false;
            if (reply.strictSuccess() == true)
                accepted(reply);
            else
                lost();
        },
        [this, lost, out](Failure) {
            const Handle answered = std::move(request_);
            sfs_global_.buy_send = false;
            lost();
        });
}

} // namespace tozaro
