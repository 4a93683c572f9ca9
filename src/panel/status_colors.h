#pragma once

#include <QColor>

#include <optional>

namespace tozaro {

/// The colour of a ticket's status in the history list, by its exact text. None: the status keeps
/// the colour of the art.
std::optional<QColor> statusColor(const QString& status);

/// The report's unclaimed wins are coloured as the status of a ticket that waits for its claim,
/// while there are any.
QColor unclaimedColor(bool has_unclaimed);

} // namespace tozaro
