/*
 * Reads text as numbers, money or bounded whole numbers, giving nothing where it does not fit, and
 * formats numbers for display.
 */
#include "model/value.h"

#include <QLocale>

#include <cmath>

namespace tozaro {

std::optional<double> Value::number() const {
    bool numeric = false;
    const double read = text_.toDouble(&numeric);
    // Qt also reads inf and nan as numbers, so a successful conversion is not enough.
    return numeric && std::isfinite(read) ? std::optional(read) : std::nullopt;
}

std::optional<Money> Value::money() const {
    const auto amount = number();
    return amount ? Money::from(*amount) : std::nullopt;
}

std::optional<int> Value::wholeUpTo(int highest) const {
    // Text that is no number becomes -1, which the range check then rejects.
    return tozaro::wholeUpTo(number().value_or(-1), highest);
}

Value entryOf(const Values& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : Value();
}

QString plainNumber(double number) {
    // Negative zero equals 0 too, so it is written without a sign.
    return number == 0 ? "0" : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString padded(int number, int digits) {
    // 7 in three digits is 007; a longer number is not cut.
    return QString::number(number).rightJustified(digits, '0');
}

std::optional<int> wholeUpTo(double number, int highest) {
    // The range is checked before the cast, so NaN and values beyond int never reach it.
    const bool fits = number >= 0 && number <= highest && number == std::floor(number);
    return fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

} // namespace tozaro
