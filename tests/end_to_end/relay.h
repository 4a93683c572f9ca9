#pragma once

#include "practice_server/http_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace tozaro::test {

/// Stands at a port of 127.0.0.1 in front of a server at another, and passes each request on and
/// its answer back. It counts the requests by path, and can hold those of one path.
class Relay {
public:
    Relay(int port, int onward_port);
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    ~Relay();

    /// How many requests for each path have come so far, held or not.
    [[nodiscard]] std::map<std::string, int> counts() const;
    /// Holds the requests for this path, before they go on, until `release`.
    void hold(const std::string& path);
    void release();

private:
    void pass(const httplib::Request& in, httplib::Response& out, const std::string& body);

    const int port_;
    const int onward_port_;
    practice::HttpServer server_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, int> counts_;
    std::string held_;
    std::jthread listener_;
};

} // namespace tozaro::test
