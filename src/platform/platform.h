#pragma once

#include "model/random.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/scheduler.h"
#include "platform/sound.h"
#include "platform/stores.h"

namespace tozaro {

/// Everything outside the terminal. The program passes the real things, a test its stand-ins.
struct Platform {
    Scheduler& scheduler;
    Http& http;
    Speaker& speaker;
    Stores& stores;
    Secrets& secrets;
    Device& device;
    Random& random;
};

} // namespace tozaro
