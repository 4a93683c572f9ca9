/*
 * Rounds doubles to whole millionths and writes them back as decimal text, working on the
 * magnitude so that both signs round alike.
 */
#include "model/money.h"

#include <cmath>

namespace tozaro {
namespace {

/// Leaves room to add and subtract without overflow.
constexpr double largest_amount = 1e12;

/// Writes `count` parts, of which `per_unit` make one unit.
QString decimal(bool negative, std::int64_t count, std::int64_t per_unit) {
    // A negative amount that rounds to nothing is written 0.00, without a sign.
    const QString sign = negative && count != 0 ? "-" : "";
    // Adding per_unit keeps the leading zeros of the fraction: 1205 hundredths give 12, then 105
    // less its first digit, so 12.05.
    return sign + QString::number(count / per_unit) + '.' +
           QString::number(per_unit + count % per_unit).mid(1);
}

} // namespace

std::optional<Money> Money::from(double amount) {
    // Negating the comparison turns NaN away as well, since NaN is not less than anything.
    if (!(std::abs(amount) < largest_amount))
        return std::nullopt;
    Money money;
    money.millionths_ = std::llround(amount * scale);
    return money;
}

QString Money::twoDecimals() const {
    constexpr std::int64_t cent = scale / 100;
    return decimal(millionths_ < 0, (std::abs(millionths_) + cent / 2) / cent, 100);
}

QString Money::plain() const {
    QString text = decimal(millionths_ < 0, std::abs(millionths_), scale);
    // The point ends this loop, so the zeros of 40 itself survive.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

} // namespace tozaro
