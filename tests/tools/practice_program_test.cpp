/*
 * Runs the practice server as a separate process and talks to it over real connections, to check
 * what the in-process tests cannot: form decoding, start errors, slow clients and stopping by
 * signal. The fixture starts a server before each test, reads the port from its greeting, and
 * requires a normal exit with code 0 afterwards. Tests use an HTTP client where only the reply
 * matters, and `Connection` where the timing of the connection itself does.
 */
#include "casino_fixture.h"

#include <QProcess>

#include <httplib.h>

#include <arpa/inet.h>
#include <csignal>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace practice {
namespace {

using namespace std::chrono_literals;

// "Connection: close" has the server end the connection after its answer, which is what lets
// `received` return.
constexpr std::string_view configuration_request =
    "GET /tz_client/update/info.xml HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

/// Starts the program on a free port, and gives its greeting.
QString startOnFreePort(QProcess& server, QStringList arguments = {}) {
    // Port 0 has the system pick a free port, so runs side by side do not collide. The port is
    // then known only from the greeting.
    server.start(PRACTICE_SERVER, arguments << "--port"
                                            << "0");
    QString greeting;
    // Output may come in pieces, so this reads on until two lines are there. If the program exits
    // or stays silent, the wait fails and the incomplete greeting is returned, which the callers
    // notice by a port of 0.
    while (greeting.count('\n') < 2 && server.waitForReadyRead())
        greeting += server.readAll();
    return greeting;
}

/// A connection to the server at a port of 127.0.0.1, written and read by hand.
class Connection {
public:
    explicit Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // A server that neither answers nor closes fails the test instead of hanging it.
        const timeval wait{60, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~Connection() { close(socket_); }
    // A copy would close the same descriptor a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void send(std::string_view text) const {
        // Without MSG_NOSIGNAL, writing to a connection that the server has closed would kill the
        // test process by SIGPIPE. A partial write counts as a failure and is not continued.
        EXPECT_EQ(::send(socket_, text.data(), text.size(), MSG_NOSIGNAL), text.size());
    }

    /// Everything that comes until the server closes the connection.
    [[nodiscard]] std::string received() const {
        std::string all;
        std::array<char, 4096> part{};
        ssize_t size = 0;
        while ((size = recv(socket_, part.data(), part.size(), 0)) > 0)
            all.append(part.data(), size);
        // 0 means that the server closed in order, -1 an error or the receive timeout.
        EXPECT_EQ(size, 0) << "the connection was not closed";
        return all;
    }

private:
    const int socket_;
};

/// The real program, on a free port.
class PracticeProgram : public testing::Test {
protected:
    void SetUp() override {
        greeting = startOnFreePort(server, {"--password", password});
        // The port is what follows the last colon of the greeting's first line.
        port = greeting.section('\n', 0, 0).section(':', -1);
        ASSERT_GT(port.toInt(), 0) << qPrintable(greeting);
    }

    void TearDown() override {
        // Sends SIGTERM, so exit code 0 also shows that the program handles the signal instead of
        // dying of it.
        server.terminate();
        ASSERT_TRUE(server.waitForFinished());
        EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(server.exitCode(), 0);
    }

    // Holds characters that have a meaning in forms. Its end shows a double decoding: "%2541" must
    // become "%41", and decoding that again would give "A".
    const QString password = "a b+&%41";
    QProcess server;
    QString greeting;
    QString port;
};

TEST_F(PracticeProgram, ReadsEncodedFormsOfAnyTicketsSize) {
    EXPECT_FALSE(greeting.contains(password));
    httplib::Client client("127.0.0.1", port.toInt());
    const auto post = [&](const char* path, const std::string& form) -> QJsonValue {
        const httplib::Result result = client.Post(path, form, "application/x-www-form-urlencoded");
        return QJsonDocument::fromJson(result ? result->body.c_str() : "").object();
    };
    const httplib::Result configuration = client.Get("/tz_client/update/info.xml");
    ASSERT_TRUE(configuration);
    EXPECT_TRUE(QString::fromStdString(configuration->body).contains(port + "/api/room_login"));

    const QJsonValue login = post("/api/room_login", "player=demo&password=a+b%2B%26%2541");
    client.set_bearer_token_auth(login["data"]["entry_key"].toString().toStdString());
    // The padding comes first, so a form cut short would lose the game code.
    const std::string long_form = "padding=" + std::string(20000, 'x') + "&game_code=G-4";
    EXPECT_EQ(post("/api/game_start", long_form)["balance"], 10000);
}

TEST_F(PracticeProgram, SaysInOneLineWhyItCannotStart) {
    // The first case asks for the port that the fixture's server already occupies; the others give
    // values that cannot be used. The complaint must name the option, such as "period" for
    // "--period".
    for (const QStringList& arguments : {QStringList{"--port", port},
                                         {"--period", "0"},
                                         {"--balance", "lots"},
                                         {"--seed", "1.5"}}) {
        QProcess second;
        second.start(PRACTICE_SERVER, arguments);
        ASSERT_TRUE(second.waitForFinished());
        EXPECT_EQ(second.exitCode(), 1);
        const QString complaint = second.readAllStandardError();
        EXPECT_EQ(complaint.count('\n'), 1);
        EXPECT_TRUE(complaint.contains(arguments[0].mid(2))) << qPrintable(complaint);
    }
}

// A terminal opens its connection before it asks, and may be kept seconds from asking.
TEST_F(PracticeProgram, AnswersARequestThatComesSecondsAfterItsConnection) {
    const Connection late(port.toInt());
    std::this_thread::sleep_for(5s);
    late.send(configuration_request);
    const std::string answer = late.received();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << answer;
    EXPECT_NE(answer.find(port.toStdString() + "/api/room_login"), std::string::npos) << answer;
}

TEST_F(PracticeProgram, AConnectionThatWaitsForItsRequestHoldsUpNoStop) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // A process of its own for each signal, since the signal ends it and the fixture still has
        // to stop its own server in order.
        QProcess stopped;
        const int stopped_port =
            startOnFreePort(stopped).section('\n', 0, 0).section(':', -1).toInt();
        ASSERT_GT(stopped_port, 0);
        const Connection waiting(stopped_port);
        // Connections are taken in turn, so once a later one is answered, this one is waited on.
        const Connection later(stopped_port);
        later.send(configuration_request);
        ASSERT_TRUE(later.received().starts_with("HTTP/1.1 200 "));

        kill(static_cast<pid_t>(stopped.processId()), signal);
        // Far less than the minute that the waiting connection would be given.
        EXPECT_TRUE(stopped.waitForFinished(30'000)) << "signal " << signal;
        EXPECT_EQ(stopped.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(stopped.exitCode(), 0);
        // The server must close the idle connection without sending anything on it; a reset would
        // fail inside `received`.
        EXPECT_EQ(waiting.received(), "");
    }
}

} // namespace
} // namespace practice
