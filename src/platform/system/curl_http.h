#pragma once

#include "platform/http.h"
#include "platform/scheduler.h"

#include <memory>

namespace tozaro {

/// HTTP through libcurl, driven from the event loop.
class CurlHttp : public Http {
public:
    explicit CurlHttp(Scheduler& scheduler, Duration time_limit = 10s);
    /// Gives the requests still under way, such as a logout, a moment to reach the server.
    ~CurlHttp() override;

    Handle send(const HttpRequest& request, std::function<void(HttpResult)> done) override;

private:
    class Multi;

    Duration time_limit_;
    std::unique_ptr<Multi> multi_;
};

} // namespace tozaro
