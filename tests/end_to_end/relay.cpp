/*
 * Forwards HTTP requests from one local port to another, counting them by path. The server's
 * handlers all end in pass(), which counts, waits while the path is held, forwards, and rewrites
 * addresses in the answer. The mutex guards the counts and the held path, which the test's thread
 * and the handlers share.
 */
#include "end_to_end/relay.h"

#include <gtest/gtest.h>

namespace tozaro::test {
namespace {

constexpr auto host = "127.0.0.1";

std::string addressAt(int port) {
    return host + (':' + std::to_string(port));
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement is not itself searched.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

Relay::Relay(int port, int onward_port) : port_(port), onward_port_(onward_port) {
    server_.Get(".*",
                [this](const httplib::Request& in, httplib::Response& out) { pass(in, out, {}); });
    server_.Post(".*", [this](const httplib::Request& in, httplib::Response& out,
                              const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        });
        pass(in, out, body);
    });
    // The port is bound before the thread starts, so a taken port is reported here, in the test's
    // own thread.
    EXPECT_TRUE(server_.bind_to_port(host, port)) << "port " << port << " is taken";
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) // until then, stop() would be lost
        std::this_thread::yield();
}

Relay::~Relay() {
    // A request still held in pass() would otherwise wait for ever. The listener is declared last,
    // so it is joined before the mutex and the server that it uses are destroyed.
    release();
    server_.stopAtOnce();
}

std::map<std::string, int> Relay::counts() const {
    const std::scoped_lock lock(mutex_);
    return counts_;
}

void Relay::hold(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    held_ = path;
}

void Relay::release() {
    {
        const std::scoped_lock lock(mutex_);
        held_.clear();
    }
    released_.notify_all();
}

void Relay::pass(const httplib::Request& in, httplib::Response& out, const std::string& body) {
    {
        std::unique_lock lock(mutex_);
        // Counting comes before the wait, so a test can see that a held request has arrived. The
        // wait gives the mutex up, and the block ends before forwarding, so neither a hold nor a
        // slow answer blocks counts() or release().
        ++counts_[in.path];
        released_.wait(lock, [&] { return held_ != in.path; });
    }
    httplib::Client onward(host, onward_port_);
    httplib::Headers headers;
    if (in.has_header("Authorization"))
        headers.emplace("Authorization", in.get_header_value("Authorization"));
    const httplib::Result answer =
        in.method == "GET"
            ? onward.Get(in.target, headers)
            : onward.Post(in.target, headers, body, in.get_header_value("Content-Type"));
    if (!answer) {
        out.status = 502;
        return;
    }
    // The configuration names the server's own address for every operation.
    std::string content = answer->body;
    // Without this, the program would go straight to the server after reading its configuration,
    // past the counts and the holds.
    replaceAll(content, addressAt(onward_port_), addressAt(port_));
    out.status = answer->status;
    out.set_content(content, answer->get_header_value("Content-Type"));
}

} // namespace tozaro::test
