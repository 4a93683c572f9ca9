#pragma once

#include <httplib.h>

#include <chrono>

namespace practice {

/// httplib's server, but waiting for a connection's first request as long as real servers do, and
/// still stopping at once: `stopAtOnce` ends every connection that waits for a request, or for
/// the rest of one, and lets the answers already being written go on.
class HttpServer : public httplib::Server {
public:
    /// Real servers give a new connection a minute. A terminal opens its connection before it
    /// asks, and a long paint on its one thread can hold the request up for seconds.
    static constexpr std::chrono::seconds first_request_wait{60};

    HttpServer();
    ~HttpServer() override;
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Stops listening and drops the connections that wait. Safe from any thread, and more than
    /// once.
    void stopAtOnce();

private:
    bool process_and_close_socket(socket_t socket) override;

    /// Readable from the stop on.
    int stopped_;
};

} // namespace practice
