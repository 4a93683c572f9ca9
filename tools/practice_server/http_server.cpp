/*
 * Serves each accepted connection while watching two descriptors: its socket and an event that is
 * raised at the stop. `process_and_close_socket` wraps the socket in a `Connection` and lets
 * httplib answer one request after another through it. `stopAtOnce` raises the event, which all
 * connections share and none reads, so it wakes every waiting one and stays raised for later
 * waits.
 */
#include "practice_server/http_server.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace practice {
namespace {

using std::chrono::milliseconds;

// Cuts the sum to whole milliseconds, the unit `poll` takes: 5 s and 300,500 µs give 5300 ms.
milliseconds span(time_t seconds, time_t microseconds) {
    return std::chrono::seconds(seconds) +
           std::chrono::duration_cast<milliseconds>(std::chrono::microseconds(microseconds));
}

// Leaves `ip` and `port` as they were when either lookup fails.
void addressOf(int socket, bool remote, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const int found =
        remote ? getpeername(socket, generic, &length) : getsockname(socket, generic, &length);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (found != 0 || getnameinfo(generic, length, host.data(), host.size(), service.data(),
                                  service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

/// One accepted connection, read through a buffer. Each wait on it also ends at the stop.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, int stopped, milliseconds read_wait, milliseconds write_wait)
        : socket_(socket), stopped_(stopped), read_wait_(read_wait), write_wait_(write_wait) {}

    /// Whether a request begins within `wait`, before the stop.
    bool awaitRequest(milliseconds wait) {
        // Bytes left in the buffer may already begin the next request, and a poll of the socket
        // would not show them. The stop is tested last, so a request that arrives together with it
        // is not started.
        return (begin_ < end_ || ready(POLLIN, wait)) && !stopped();
    }

    bool is_readable() const override { return begin_ < end_ || ready(POLLIN, read_wait_); }
    bool is_writable() const override { return ready(POLLOUT, write_wait_); }

    ssize_t read(char* data, size_t size) override {
        // The buffer is refilled only once it is empty, so a call can return less than `size`. A 0
        // from `recv`, the peer's end of stream, is passed on as it is.
        if (begin_ == end_) {
            if (!ready(POLLIN, read_wait_))
                return -1;
            const ssize_t received = recv(socket_, buffer_.data(), buffer_.size(), 0);
            if (received <= 0)
                return received;
            begin_ = 0;
            end_ = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, end_ - begin_);
        std::memcpy(data, buffer_.data() + begin_, taken);
        begin_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, size_t size) override {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE
        // and could end the whole process.
        return ready(POLLOUT, write_wait_) ? send(socket_, data, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(socket_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(socket_, false, ip, port);
    }
    socket_t socket() const override { return socket_; }

private:
    /// Whether the socket is ready for `events` within `wait`. At the stop it is given up on,
    /// unless it is ready already: an answer that is being written is written to its end.
    bool ready(short events, milliseconds wait) const {
        std::array<pollfd, 2> waits{{{socket_, events, 0}, {stopped_, POLLIN, 0}}};
        int found = 0;
        // A signal can interrupt `poll`; the wait then starts again at its full length.
        do
            found = poll(waits.data(), waits.size(), static_cast<int>(wait.count()));
        while (found < 0 && errno == EINTR);
        // Errors and hang-ups also set `revents`, so they count as ready and the following `recv`
        // or `send` reports them.
        return found > 0 && waits[0].revents != 0;
    }

    bool stopped() const {
        pollfd wait{stopped_, POLLIN, 0};
        return poll(&wait, 1, 0) > 0;
    }

    const int socket_;
    const int stopped_;
    const milliseconds read_wait_;
    const milliseconds write_wait_;
    std::array<char, 4096> buffer_{};
    size_t begin_ = 0;
    size_t end_ = 0;
};

} // namespace

HttpServer::HttpServer() : stopped_(eventfd(0, EFD_CLOEXEC)) {
    if (stopped_ < 0)
        throw std::runtime_error(std::string("cannot make an event: ") + std::strerror(errno));
}

HttpServer::~HttpServer() {
    close(stopped_);
}

void HttpServer::stopAtOnce() {
    // An eventfd takes eight-byte values and adds them up, so a second stop leaves it just as
    // readable.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopped_, &one, sizeof one);
    stop();
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    Connection connection(socket, stopped_, span(read_timeout_sec_, read_timeout_usec_),
                          span(write_timeout_sec_, write_timeout_usec_));
    bool answered = false;
    milliseconds wait = first_request_wait;
    // On the last permitted request `left` is 1, which tells httplib to close the connection after
    // answering.
    for (size_t left = keep_alive_max_count_; left > 0 && connection.awaitRequest(wait); --left) {
        bool closed = false;
        answered = process_request(connection, left == 1, closed, nullptr);
        if (!answered || closed)
            break;
        wait = std::chrono::seconds(keep_alive_timeout_sec_);
    }
    shutdown(socket, SHUT_RDWR);
    // `Connection` does not own the socket, so it is closed here.
    close(socket);
    return answered;
}

} // namespace practice
