#pragma once

#include "practice_server/draws.h"

#include <optional>

namespace practice {

struct Ticket {
    enum class Status { Pending, Lost, Won, Claimed, Cancelled };

    const Game* game = nullptr;
    std::vector<Stakes> stakes; ///< one for each of the game's lists
    bool auto_claim = false;
    Draw draw = 0;
    QDateTime bought_at;
    QDate bought_on; ///< kept apart because listings test it on every ticket

    QString code;
    Status status = Status::Pending;
    double total = 0;
    std::optional<Result> result;
    double win = 0;
    double balance_before = 0; ///< before its purchase
    double balance_after = 0;  ///< after its purchase, and later its claim or cancel

    double sumOfStakes() const;
    /// What one of its lists has won, bonus included.
    double winOf(std::size_t list) const;
};

/// The balance and every ticket sold. Money moves here and nowhere else.
class Ledger {
public:
    explicit Ledger(double balance) : balance_(balance) {}

    double balance() const { return balance_; }
    /// Oldest first, and so in the order of their draws.
    const std::vector<Ticket>& tickets() const { return tickets_; }
    double winsOf(const Game& game, Draw draw) const;
    /// Gives every ticket whose draw is fixed its result, and pays those that claim themselves.
    void settle(const Draws& draws);

    // These throw a Refusal when they can't be done.
    Ticket& find(const Game& game, const QString& code);
    const Ticket& sell(Ticket ticket);
    void cancel(Ticket& ticket);
    void claim(Ticket& ticket);
    void claimAll(const Game& game);

private:
    void book(Ticket& ticket, Ticket::Status status, double amount);

    double balance_;
    std::vector<Ticket> tickets_;
    std::size_t first_unsettled_ = 0;
};

} // namespace practice
