#pragma once

#include "model/value.h"

#include <functional>

namespace tozaro {

/// How a game writes a draw's result in the panel's lists.
struct Notation {
    /// Results are whole numbers from 0 to this. Anything else is shown as it comes.
    int highest = 0;
    std::function<QString(int number)> nameOf;
    bool has_bonus = true;
    /// What follows a ticket's result 0 when the draw had no bonus.
    QString plain_zero_mark = "K";
    /// The server may send the result 0 as an empty text.
    bool blank_is_zero = false;

    /// "7", "7 - 2K"
    [[nodiscard]] QString ofDraw(const Value& number, const Value& bonus) const;
    /// "7 - K", "7 - 2K"; empty while the ticket is not drawn.
    [[nodiscard]] QString ofTicket(const Value& number, const Value& bonus) const;
};

} // namespace tozaro
