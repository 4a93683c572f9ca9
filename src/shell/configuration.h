#pragma once

#include "shell/global.h"

namespace tozaro {

/// Copies our product's keys from the configuration file into `global`.
/// False, with nothing copied, when the file is not well-formed XML or has a DTD.
bool applyConfiguration(const QByteArray& xml, global& sfs_global);

} // namespace tozaro
