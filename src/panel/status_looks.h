#pragma once

#include <QString>

namespace tozaro {

/// The look of a ticket's status in the history list, by its exact text; the art gives each look
/// its colour. Empty: the status keeps the colour of the art.
QString statusLook(const QString& status);

/// The look of the report's unclaimed wins: that of a ticket that waits for its claim while there
/// are any, and the settled one otherwise.
QString unclaimedLook(bool has_unclaimed);

} // namespace tozaro
