#pragma once

#include "model/board.h"
#include "shell/server.h"

namespace tozaro {

/// How a game's purchase differs from the others'.
struct PurchaseRules {
    int minimum = 1;
    /// Said when BET finds less than `minimum` on the board. "%1" stands for `minimum`, or with
    /// `minimum_names_least_chip` for the least chip's value.
    QString minimum_text = "MINIMUM BET IS %1";
    bool minimum_names_least_chip = false;
    /// The ticket's code follows it.
    QString accepted_text = "BET ACCEPTED WITH ID: ";
    /// Sending clears the banner as well as the message line.
    bool clears_banner = false;
    /// Shown where `minimum_text` is when a purchase that BET left waiting does not go.
    QString unbought_text = "NO TICKET BOUGHT";
    /// After an acceptance, betting reopens with at least this many seconds left.
    int reopens_from = 11;
};

/// Buys the board as one ticket. One purchase is on its way at a time, and it is never sent twice.
class Purchase {
public:
    Purchase(Requests& requests, Server& server, global& sfs_global, QString game_code)
        : requests_(requests), server_(server), sfs_global_(sfs_global),
          game_code_(std::move(game_code)) {}
    Purchase(const Purchase&) = delete;
    Purchase& operator=(const Purchase&) = delete;
    /// An answer still on its way reaches nothing, but is waited for all the same.
    ~Purchase() { *self_ = nullptr; }

    /// `lost` is a refusal, an unreadable reply or a failure: only the server then knows whether
    /// there is a ticket.
    void send(const Board& board, const OnReply& accepted, const Task& lost);

private:
    Requests& requests_;
    Server& server_;
    global& sfs_global_;
    QString game_code_;
    std::shared_ptr<Purchase*> self_ = std::make_shared<Purchase*>(this);
};

} // namespace tozaro
