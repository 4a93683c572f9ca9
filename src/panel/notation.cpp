/*
 * Turns a result and its bonus into the text of a list entry, keeping the server's own text where
 * the number is no result of the game.
 */
#include "panel/notation.h"

namespace tozaro {
namespace {

// A missing bonus compares as not greater than 1, so it counts as none, just like 1.
bool isBonus(const Value& bonus) {
    return bonus.number() > 1;
}

std::optional<int> resultOf(const Notation& notation, const Value& number) {
    const bool blank = number.present() && number.text().isEmpty();
    return blank && notation.blank_is_zero ? 0 : number.wholeUpTo(notation.highest);
}

} // namespace

QString Notation::ofDraw(const Value& number, const Value& bonus) const {
    const std::optional<int> result = resultOf(*this, number);
    const QString name = result ? nameOf(*result) : number.text();
    return has_bonus && isBonus(bonus) ? name + " - " + bonus.text() + 'K' : name;
}

QString Notation::ofTicket(const Value& number, const Value& bonus) const {
    if (!number.present())
        return {};
    if (!has_bonus || isBonus(bonus))
        return ofDraw(number, bonus);
    // No bonus applies here, so ofDraw() gives the bare name: "7" becomes "7 - K", and a result 0
    // takes plain_zero_mark.
    return ofDraw(number, bonus) + " - " + (resultOf(*this, number) == 0 ? plain_zero_mark : "K");
}

} // namespace tozaro
