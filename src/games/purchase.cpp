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
    request_ = server_.post(
        sfs_global_.sfs_room_lot, form,
        [this, accepted, lost](const Reply& reply) {
            server_.trace("purchase ", reply);
            sfs_global_.buy_send = false;
            if (reply.strictSuccess() == true)
                accepted(reply);
            else
                lost();
        },
        [this, lost](Failure) {
            sfs_global_.buy_send = false;
            lost();
        });
}

} // namespace tozaro
