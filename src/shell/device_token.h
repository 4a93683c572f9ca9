#pragma once

#include "platform/platform.h"

namespace tozaro {

/// The token by which the server knows this device: made on the first run, then kept.
QString sfs_load_room_data(const Platform& platform);

} // namespace tozaro
