#pragma once

#include "platform/manual_clock.h"
#include "shell/root.h"
#include "support/hand.h"
#include "support/printers.h"
#include "support/recording_printer.h"
#include "support/stand_ins.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace tozaro::test {

struct Setup {
    /// The practice server's account, balance, period and seed.
    practice::Options casino;
    Storage storage;
    QSize window = Stage::size;
    /// The local time at which the terminal starts; by default a period begins then.
    QDateTime start{QDate(2026, 3, 5), QTime(12, 0)};
};

/// The whole terminal with its real screens, off screen, on a clock that only `wait` moves.
/// Objects are named by their path, as in "card12_info_page.close_btn". Any warning from Qt or
/// QML while it lives fails the test.
class Terminal {
public:
    explicit Terminal(const Setup& setup = {});
    ~Terminal();

    // Getting there. Each step does the ones before it, where they are still to do.

    void start();
    void logIn();
    /// Waits in the lobby until the server has `seconds_left` to its next draw, by default just
    /// under a whole period, and starts the game by its button.
    void enter(const QString& game_code, std::optional<int> seconds_left = std::nullopt);

    // Input. A control that is hidden, or covered at its middle, fails the test.

    void tap(const QString& path, int times = 1);
    void tapAt(QPointF stage_point);
    void press(const QString& path);
    /// Drags the finger or the pressed mouse there; with nothing down, the mouse hovers there.
    void moveTo(const QString& path);
    void release();
    void rightClick(const QString& path);
    /// Taps the field and replaces its text by typing.
    void type(const QString& path, const QString& text);

    // Time.

    void wait(Duration span);
    void waitFrames(int frames);
    /// Until the tick that leaves this many seconds to the draw. After 0 the wheel has started.
    void waitUntilLeft(int seconds);
    /// Frame by frame, and tells how long it took. Fails the test when `limit` passes first.
    Duration waitFor(const std::function<bool()>& condition, Duration limit = 120s);

    // What is shown.

    /// Throws when there is no such object.
    Object operator[](const QString& path);
    QString text(const QString& path) { return (*this)[path].text(); }
    int frame(const QString& path) { return (*this)[path].frame(); }
    bool shown(const QString& path) { return (*this)[path].visible(); }
    [[nodiscard]] int screen() const { return root_->shownScreen(); }
    /// An object's box in stage pixels.
    QRectF bounds(const QString& path);
    /// The point of the window at which a point of the stage is drawn.
    [[nodiscard]] QPointF inWindow(QPointF stage_point) const;
    /// Saves build/screenshots/<name>.png and tells its path, once every picture is painted. Fails
    /// the test if the screen holds a text that would be read as markup.
    QString screenshot(const QString& name);
    /// Lays out and draws what has changed.
    void draw();

    Root& root() { return *root_; }
    QQuickWindow& window() { return *window_; }

    ManualClock clock;
    Scheduler scheduler{clock};
    TestServer server;
    RecordingSpeaker speaker;
    RecordingDevice device;
    RecordingPrinter printer;
    Storage storage;
    /// Each is played in place of the terminal's own game of its code, if set before the start.
    std::vector<GameDescriptor> games_instead;

private:
    QPointF reach(const QString& path);

    practice::Options options_;
    MemoryStores stores_{storage};
    MemorySecrets secrets_{storage, scheduler};
    Random random_;
    Handle warning_trap_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<Root> root_;

public:
    /// A finger, unless its `tool` is changed.
    Hand hand{*window_};
};

} // namespace tozaro::test
