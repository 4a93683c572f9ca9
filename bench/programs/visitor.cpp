// The terminal on the real platform and the real clock, with a scripted finger on its screen.
// Use: visitor SERVER_ADDRESS STEP... It logs in, and prints one line of figures for each step:
//   G-5      the time from that game's start reply to its first frame, passed and processor
//   idle     the frames that the untouched lobby draws in 10 seconds
//   memory   the resident memory at rest and at its peak
#include "games/all_games.h"
#include "gauges.h"
#include "platform/system/system_platform.h"
#include "support/known_games.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <iostream>

namespace tozaro::bench {
namespace {

/// How long the player looks at a screen before he goes on for the first time.
constexpr auto look_around = 1000ms;

void letRun(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

void runUntil(const std::function<bool()>& condition) {
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// Notes when replies arrive.
class WatchedHttp : public Http {
public:
    explicit WatchedHttp(Http& real) : real_(real) {}

    Handle send(const HttpRequest& request, std::function<void(HttpResult)> done) override {
        const QString operation = QUrl(request.address).fileName();
        return real_.send(request, [this, operation, done = std::move(done)](HttpResult result) {
            if (std::holds_alternative<Failure>(result))
                qFatal("no reply to %s", qPrintable(operation));
            since_reply[operation] = Stopwatch();
            done(std::move(result));
        });
    }

    std::map<QString, Stopwatch> since_reply;

private:
    Http& real_;
};

class Visitor : public QObject {
public:
    Visitor(QQuickWindow& window, const Platform& real, const QString& address)
        : http_(real.http), hand_(window), root_({real.scheduler, http_, real.speaker, real.stores,
                                                  real.secrets, real.device, real.random},
                                                 window, address, allGames(printer_)) {
        root_.stage.prepareScreens();
        connect(&window, &QQuickWindow::frameSwapped, this, &Visitor::noteFrame);
    }

    void logIn() {
        const practice::Options account;
        awaitReply("info.xml");
        letRun(look_around);
        type("playername_txt", account.player);
        type("password_txt", account.password);
        tap("login_btn");
        awaitLobby();
        letRun(look_around);
    }

    Timing visit(const QString& code) {
        const QString button =
            std::ranges::find(root_.games, code, &GameDescriptor::game_code)->lobby_button;
        for (const char* tab : {"draw_lobby", "roulette_lobby"}) {
            if (!root_.stage.root()[button].visible()) {
                tap(tab);
                awaitFrame();
            }
        }
        entry_.reset();
        tap(button);
        runUntil([this] { return entry_.has_value(); });
        tap(test::knownGame(code).close_btn);
        awaitLobby();
        return *entry_;
    }

    int framesWhileIdle() {
        const int before = frames_;
        letRun(10s);
        return frames_ - before;
    }

private:
    void noteFrame() {
        ++frames_;
        if (!entry_ && root_.shownScreen() > lobby_screen)
            entry_ = http_.since_reply.at("game_start").read();
    }

    void tap(const QString& path) {
        const QQuickItem* item = root_.stage.root()[path].item();
        hand_.down(item->mapToScene(item->boundingRect().center()));
        hand_.up();
    }

    void type(const QString& path, const QString& text) {
        tap(path);
        hand_.type(text);
    }

    /// Asks for one, since the frame that a touch called for may have been drawn during it.
    void awaitFrame() {
        root_.stage.root().item()->window()->update();
        runUntil([this, before = frames_] { return frames_ > before; });
    }

    void awaitReply(const QString& operation) {
        runUntil([&] { return http_.since_reply.contains(operation); });
        http_.since_reply.erase(operation);
    }

    void awaitLobby() {
        awaitReply("player_details");
        awaitFrame();
    }

    WatchedHttp http_;
    test::Hand hand_;
    PrintHooks printer_;
    Root root_;
    int frames_ = 0;
    std::optional<Timing> entry_;
};

void takeStep(Visitor& visitor, const QString& step) {
    const qint64 self = QCoreApplication::applicationPid();
    if (step == "idle") {
        std::cout << visitor.framesWhileIdle();
    } else if (step == "memory") {
        // What the last screen left is given back after the next screen's first frame.
        letRun(look_around);
        std::cout << memoryOf(self, "VmRSS") << ' ' << memoryOf(self, "VmHWM");
    } else {
        const Timing timing = visitor.visit(step);
        std::cout << timing.passed << ' ' << timing.processor;
    }
    std::cout << std::endl;
}

} // namespace
} // namespace tozaro::bench

int main(int argc, char** argv) {
    using namespace tozaro;
    const QGuiApplication app(argc, argv);
    Stage::chooseRenderer();
    QQuickWindow window;
    window.setGeometry(window.screen()->geometry());
    SystemPlatform system(window);

    const QStringList arguments = QCoreApplication::arguments();
    bench::Visitor visitor(window, system.platform(), arguments.value(1));
    visitor.logIn();
    for (const QString& step : arguments.mid(2))
        bench::takeStep(visitor, step);
}
