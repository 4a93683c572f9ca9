#pragma once

#include <QString>

#include <ostream>

/// Lets GoogleTest show a QString in a failure.
void PrintTo(const QString& text, std::ostream* out);
