/*
 * Turns values into text for failure messages; quotes around a QString keep an empty one or outer
 * blanks visible.
 */
#include "support/printers.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tozaro {

void PrintTo(Money amount, std::ostream* out) {
    *out << amount.plain().toStdString();
}

void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.present() ? value.text().toStdString() : "(none)");
}

} // namespace tozaro
