#pragma once

#include "scene/object.h"
#include "shell/global.h"

namespace tozaro::numbers {

/// Ziviza Veduve's strip of ten draws.
void double_history_fn(const Object& strip, const global& sfs_global);
/// Durizi Duruza's strip of six draws.
void tripple_displayHistory_fn(const Object& strip, const global& sfs_global);

} // namespace tozaro::numbers
