#pragma once

#include "model/value.h"

#include <ostream>

/// Lets GoogleTest show our values in a failure.
void PrintTo(const QString& text, std::ostream* out);

namespace tozaro {

void PrintTo(Money amount, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);

} // namespace tozaro
