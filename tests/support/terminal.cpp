/*
 * Drives a whole terminal for a test, with its window, clock, server and storage. A touch finds an
 * object by its path, turns its place on the stage into a point of the window, sends the input
 * there and lets `wait` run what has come due. Time passes through `wait` and through the loops
 * that step the clock until a frame, a countdown or a condition arrives. The stage exists only
 * after `start`, which `logIn` and `enter` call themselves.
 */
#include "support/terminal.h"

#include "games/all_games.h"
#include "scene/display.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include <iostream>

namespace tozaro::test {
namespace {

constexpr Duration one_frame = Duration(1s) / frames_per_second;

// Warnings and critical messages fail the running test. A fatal one is only written out, since Qt
// ends the process once the handler returns.
void failOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
    else
        ADD_FAILURE() << "warning: " << message.toStdString();
}

// The capture installs the new handler and keeps the former one, which the handle's task puts
// back.
Handle trapWarnings() {
    return Handle(
        [before = qInstallMessageHandler(failOnWarning)] { qInstallMessageHandler(before); });
}

void expectPlainTexts(const QQuickItem& item) {
    // An item without this property gives an invalid variant and passes; its children are looked
    // at all the same.
    const QVariant format = item.property("textFormat");
    if (format.isValid() && format.toInt() != Qt::PlainText)
        ADD_FAILURE() << "not plain text: " << item.property("text").toString().toStdString();
    for (const QQuickItem* child : item.childItems())
        expectPlainTexts(*child);
}

} // namespace

Terminal::Terminal(const Setup& setup)
    : clock(setup.start), server(scheduler, setup.casino), storage(setup.storage),
      options_(setup.casino), random_(setup.casino.seed), warning_trap_(trapWarnings()),
      window_(std::make_unique<QQuickWindow>()) {
    window_->resize(setup.window);
}

Terminal::~Terminal() = default;

void Terminal::start() {
    // A second call does nothing, so `logIn` and `enter` may follow an explicit `start`.
    if (root_)
        return;
    const Platform platform{scheduler, server, speaker, stores_, secrets_, device, random_};
    std::vector<GameDescriptor> games = allGames(printer);
    for (GameDescriptor& game : games) {
        // A game in `games_instead` takes the place of the one with the same code. The list is
        // read only here, so a test must fill it before the start.
        const auto other =
            std::ranges::find(games_instead, game.game_code, &GameDescriptor::game_code);
        if (other != games_instead.end())
            game = *other;
    }
    root_ = std::make_unique<Root>(platform, *window_, options_.address, std::move(games));
    // Each frame shows every picture that it holds, however long that takes to paint, so that
    // what is drawn is the same from run to run.
    root_->stage.display().pictures.setLongestWait(std::chrono::hours(1));
    window_->show();
    window_->requestActivate();
    QCoreApplication::processEvents();
    wait(0s);
}

void Terminal::logIn() {
    start();
    if (screen() != login_screen)
        return;
    type("playername_txt", options_.player);
    type("password_txt", options_.password);
    tap("login_btn");
}

void Terminal::enter(const QString& game_code, std::optional<int> seconds_left) {
    logIn();
    const auto game = std::ranges::find(root_->games, game_code, &GameDescriptor::game_code);
    if (game == root_->games.end())
        throw std::invalid_argument("no game " + game_code.toStdString());
    // A tab is tapped only while the game's button is out of view, so the search stops at the tab
    // that shows it.
    for (const char* tab : {"draw_lobby", "roulette_lobby"}) {
        if (!shown(game->lobby_button))
            tap(tab);
    }
    const Duration period = std::chrono::seconds(options_.period);
    const Duration wanted =
        period - std::chrono::seconds(seconds_left.value_or(options_.period - 1));
    const Duration of_day = clock.dateTime().time().msecsSinceStartOfDay() * 1ms + server.skew;
    // Waits for the next moment with the wanted seconds left, by the server's time of day. With a
    // period of 60 and 42 left, `wanted` is 18 s; at 30 s into a period the difference is -12, and
    // adding a period before the second remainder makes it a wait of 48 s.
    wait(((wanted - of_day) % period + period) % period);
    tap(game->lobby_button);
}

// Gives the middle of the object in window coordinates. A hidden or covered object fails the test,
// but the point is still returned and the input goes ahead. A target that is the object's ancestor
// or descendant does not count as a cover.
QPointF Terminal::reach(const QString& path) {
    draw();
    QQuickItem* item = (*this)[path].item();
    const QPointF middle = inWindow(bounds(path).center());
    const QQuickItem* target = root_->stage.pointer().targetAt(middle);
    if (!item->isVisible())
        ADD_FAILURE() << path.toStdString() << " is hidden";
    else if (target && target != item && !item->isAncestorOf(target) && !target->isAncestorOf(item))
        ADD_FAILURE() << path.toStdString() << " is covered by '"
                      << target->objectName().toStdString() << "'";
    return middle;
}

void Terminal::tap(const QString& path, int times) {
    for (int count = 0; count < times; ++count) {
        press(path);
        release();
    }
}

// Takes a bare point of the stage, so nothing checks what lies there.
void Terminal::tapAt(QPointF stage_point) {
    draw();
    hand.down(inWindow(stage_point));
    release();
}

void Terminal::press(const QString& path) {
    hand.down(reach(path));
    wait(0s);
}

void Terminal::moveTo(const QString& path) {
    draw();
    hand.moveTo(inWindow(bounds(path).center()));
    wait(0s);
}

void Terminal::release() {
    hand.up();
    wait(0s);
}

void Terminal::rightClick(const QString& path) {
    hand.rightClick(reach(path));
    wait(0s);
}

void Terminal::type(const QString& path, const QString& text) {
    tap(path);
    // Backspace removes what stands before the cursor, so it must be at the end for the old text
    // to go entirely.
    hand.pressKey(Qt::Key_End);
    for (auto left = this->text(path).size(); left > 0; --left)
        hand.pressKey(Qt::Key_Backspace);
    hand.type(text);
}

void Terminal::wait(Duration span) {
    clock.advance(span);
    // Objects given to `deleteLater` would otherwise stay until an event loop deletes them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Terminal::waitFrames(int frames) {
    for (int count = 0; count < frames; ++count) {
        bool came = false;
        // The handle must live through the loop, as it holds the watch for the next frame.
        const Handle watch = scheduler.eachFrame([&came] { came = true; });
        while (!came)
            clock.advanceToAlarm(clock.now() + one_frame);
    }
    wait(0s);
}

void Terminal::waitUntilLeft(int seconds) {
    const auto isThere = [this, seconds] { return root_->sfs_global.time_remaining == seconds; };
    // Two periods and ten minutes bound the search: 720 s for a period of 60. It also ends when
    // the terminal falls back to the lobby or the login, and the check below then fails the test.
    const Duration limit = clock.now() + 2 * std::chrono::seconds(options_.period) + 600s;
    while (!isThere() && screen() > lobby_screen && clock.now() < limit)
        clock.advanceToAlarm(limit);
    wait(0s);
    EXPECT_TRUE(isThere()) << "the countdown never showed " << seconds;
}

// Tells how long the condition took, in steps of a frame, and zero if it held already. Past
// `limit` it fails the test but still returns the time waited.
Duration Terminal::waitFor(const std::function<bool()>& condition, Duration limit) {
    const Duration began = clock.now();
    while (!condition()) {
        if (clock.now() - began > limit) {
            ADD_FAILURE() << "waited in vain";
            break;
        }
        wait(one_frame);
    }
    return clock.now() - began;
}

Object Terminal::operator[](const QString& path) {
    const Object found = root_->stage.root().find(path);
    // Throws rather than returning an empty object, so callers can use the result unchecked.
    if (!found)
        throw std::invalid_argument("screen " + std::to_string(screen()) + " has no " +
                                    path.toStdString());
    return found;
}

QRectF Terminal::bounds(const QString& path) {
    return (*this)[path].boundsIn(root_->stage.root());
}

QPointF Terminal::inWindow(QPointF stage_point) const {
    return root_->stage.root().item()->mapToScene(stage_point);
}

void Terminal::draw() {
    QEvent update(QEvent::UpdateRequest);
    // Sent rather than posted, so the window has handled it when this returns.
    QCoreApplication::sendEvent(window_.get(), &update);
}

QString Terminal::screenshot(const QString& name) {
    // A screen whose pictures were still being painted shows them a frame or so later.
    root_->stage.display().pictures.finishPainting();
    QCoreApplication::processEvents();
    // Each screenshot also checks every item of the window for rich text, hidden ones included.
    expectPlainTexts(*window_->contentItem());
    QDir().mkpath(SCREENSHOT_DIR);
    QString path = QString(SCREENSHOT_DIR "/%1.png").arg(name);
    EXPECT_TRUE(window_->grabWindow().save(path));
    return path;
}

} // namespace tozaro::test
