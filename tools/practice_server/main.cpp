/*
 * Starts the practice server from its command line and runs it until SIGINT or SIGTERM. `serve`
 * binds the port, builds the casino with the resulting address, and listens on a second thread
 * while the main thread waits for the signal. Each HTTP request is turned into a
 * `practice::Request`, answered by the one shared casino under a lock, and copied back into
 * httplib's response. Startup errors travel as `std::runtime_error` to `main`, which prints them
 * and returns 1.
 */
#include "practice_server/casino.h"
#include "practice_server/http_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrlQuery>

#include <csignal>
#include <cstdio>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

constexpr const char* host = "127.0.0.1";
// The limit in bytes for a POST body, 1 MiB.
constexpr std::size_t largest_request = 1 << 20;

struct Settings {
    int port = 8750;
    practice::Options options;
};

// Parses as a double, which holds each 32-bit integer exactly, and casts back to catch fractions:
// 2.5 for an int becomes 2 and is refused. The range is tested before the cast, since converting a
// value that does not fit is undefined.
template <typename Number>
Number numberOption(const QCommandLineParser& parser, const char* name, Number least, Number most) {
    bool valid = false;
    const double value = parser.value(name).toDouble(&valid);
    if (valid && value >= least && value <= most && static_cast<Number>(value) == value)
        return static_cast<Number>(value);
    throw std::runtime_error(QStringLiteral("--%1 takes a number from %2 to %3")
                                 .arg(name)
                                 .arg(static_cast<qint64>(least))
                                 .arg(static_cast<qint64>(most))
                                 .toStdString());
}

Settings readCommandLine(const QCoreApplication& application) {
    Settings settings;
    practice::Options& options = settings.options;
    QCommandLineParser parser;
    parser.setApplicationDescription("A server for trying Tozaro out, with play credits.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "Port on 127.0.0.1; 0 takes a free one.", "port", QString::number(settings.port)},
        {"player", "The account's user name.", "name", options.player},
        {"password", "The account's password.", "password", options.password},
        {"balance", "The account's credits.", "credits", QString::number(options.balance)},
        {"period", "Time between draws.", "seconds", QString::number(options.period)},
        {"seed", "Decides the results.", "number", QString::number(options.seed)},
    });
    // This ends the program itself after `--help` or an unknown option. Defaults were registered
    // as text, so they pass through the same checks as typed values.
    parser.process(application);

    settings.port = numberOption(parser, "port", 0, 65535);
    options.player = parser.value("player");
    options.password = parser.value("password");
    options.balance = numberOption(parser, "balance", 0.0, 1e12);
    // Betting closes ten seconds before a draw, so a shorter period would leave no time for it.
    options.period = numberOption(parser, "period", 15, 3600);
    // `0U` makes `Number` unsigned, to agree with the type of the upper limit.
    options.seed = numberOption(parser, "seed", 0U, std::numeric_limits<quint32>::max());
    return settings;
}

/// Returns the port taken.
int bindTo(practice::HttpServer& server, int port) {
    // httplib's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        // Lets a restarted server take its port again while connections of the previous run are
        // still in TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // For port 0 the system chooses, and the return value is the port taken or negative on
    // failure.
    if (port == 0)
        port = server.bind_to_any_port(host);
    else if (!server.bind_to_port(host, port))
        throw std::runtime_error("port " + std::to_string(port) + " is in use or not allowed");
    if (port < 0)
        throw std::runtime_error("there is no free port");
    return port;
}

practice::Request requestFrom(const httplib::Request& http, const std::string& body) {
    practice::Request request{QString::fromStdString(http.path), {}, {}};
    // In a form `+` stands for a space, which QUrlQuery does not decode. Replacing it before
    // decoding keeps an escaped plus intact: `a+b%2Bc` becomes `a b+c`.
    const QUrlQuery fields(QString::fromStdString(body).replace('+', "%20"));
    for (const auto& [name, value] : fields.queryItems(QUrl::FullyDecoded))
        request.form.insert(name, value);
    for (const auto& [name, value] : http.headers)
        request.headers.insert(QString::fromStdString(name), QString::fromStdString(value));
    return request;
}

void route(practice::HttpServer& server, practice::Casino& casino) {
    // The handlers keep copies of this lambda after `route` has returned, but the casino is held
    // by reference and must outlive the listening.
    const auto answer = [&casino](const practice::Request& request, httplib::Response& out) {
        // httplib calls handlers from several threads, while the casino's state is shared, so
        // requests are handled one after another.
        static std::mutex one_at_a_time;
        const std::scoped_lock lock(one_at_a_time);
        const practice::Response response = casino.handle(request);
        out.status = response.status;
        out.set_content(response.body.toStdString(), response.content_type.toStdString());
    };
    server.Get("/tz_client/.*", [answer](const httplib::Request& in, httplib::Response& out) {
        answer(requestFrom(in, {}), out);
    });
    // The body is read by hand: httplib turns down forms above 8 KiB, and a ticket can be larger.
    server.Post("/api/.*", [answer](const httplib::Request& in, httplib::Response& out,
                                    const httplib::ContentReader& read) {
        std::string body;
        // Returning false stops the reading once the body has passed the limit; `read` then fails
        // and the casino never sees the request.
        const auto append = [&body](const char* data, std::size_t size) {
            return body.append(data, size).size() <= largest_request;
        };
        if (read(append))
            answer(requestFrom(in, body), out);
    });
}

void announce(const practice::Options& options) {
    std::printf("Practice server at %s\n", qPrintable(options.address));
    std::printf("Log in as %s", qPrintable(options.player));
    // The password is shown only while it is the default one; a password chosen by the user stays
    // out of the output.
    if (options.password == practice::Options().password)
        std::printf(" with the password %s", qPrintable(options.password));
    std::printf("\n");
    // Output to a pipe is buffered, so without the flush a program that started the server might
    // not see the address.
    std::fflush(stdout);
}

void serve(Settings settings) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    practice::HttpServer server;
    server.set_keep_alive_timeout(1); // between requests; the first has longer
    // Binding comes before the casino is made, because with port 0 the address is not known until
    // then.
    const int port = bindTo(server, settings.port);
    settings.options.address = QStringLiteral("http://%1:%2").arg(host).arg(port);
    practice::Casino casino(settings.options, [] { return QDateTime::currentDateTime(); });
    route(server, casino);

    // Declared after the server and the casino, so it is destroyed, and thereby joined, before
    // they are.
    const std::jthread listener([&server] { server.listen_after_bind(); });
    while (!server.is_running()) // until then, stop() would be lost
        std::this_thread::yield();
    announce(settings.options);
    int received = 0;
    sigwait(&stop_signals, &received);
    // Makes `listen_after_bind` return; otherwise the join at the end of this function would wait
    // forever.
    server.stopAtOnce();
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        serve(readCommandLine(application));
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "practice-server: %s\n", error.what());
        return 1;
    }
}
