// The art is painted off the event thread, at the window's device pixels.

#include "support/terminal.h"

#include "scene/display.h"
#include "scene/picture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>

#include <condition_variable>

namespace tozaro::test {
namespace {

/// Every picture shown in the window whose source names `art`.
QList<Picture*> picturesOf(const QQuickItem& item, const QString& art) {
    QList<Picture*> found;
    for (QQuickItem* child : item.childItems()) {
        auto* picture = qobject_cast<Picture*>(child);
        if (picture && picture->isVisible() && picture->property("source").toString().contains(art))
            found += picture;
        found += picturesOf(*child, art);
    }
    return found;
}

/// Holds back the painting of the pictures whose source names `art` until it is let go, or for
/// ten seconds in all at most, so that a terminal that waits for them fails instead of hanging.
class SlowArt {
public:
    SlowArt(PictureCache& cache, const QString& art) : cache_(cache) {
        cache.setGate([art, state = state_](const Raster& raster) {
            if (!raster.source().contains(art))
                return;
            std::unique_lock lock(state->mutex);
            state->begun = true;
            state->changed.notify_all();
            state->changed.wait_until(lock, state->until, [&] { return state->open; });
            state->passed = true;
        });
    }
    ~SlowArt() {
        letGo();
        cache_.setGate(nullptr);
    }

    void letGo() {
        const std::scoped_lock lock(state_->mutex);
        state_->open = true;
        state_->changed.notify_all();
    }
    /// Waits for a painting thread to come to it.
    bool begun() {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, 10s, [&] { return state_->begun; });
    }
    /// Whether the painting has gone on.
    bool passed() {
        const std::scoped_lock lock(state_->mutex);
        return state_->passed;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool begun = false;
        bool open = false;
        bool passed = false;
        std::chrono::steady_clock::time_point until = std::chrono::steady_clock::now() + 10s;
    };

    PictureCache& cache_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Logs in to the lobby, whose pictures whose source names `art` are still being painted.
std::unique_ptr<SlowArt> enterLobbyWithSlowArt(Terminal& t, const QString& art) {
    t.start();
    PictureCache& pictures = t.root().stage.display().pictures;
    pictures.setLongestWait(PictureCache::usual_wait);
    auto slow = std::make_unique<SlowArt>(pictures, art);
    t.logIn();
    t.waitFor([&] { return t.screen() == lobby_screen; });
    EXPECT_TRUE(slow->begun());
    return slow;
}

TEST(Pictures, ARequestGoesOutWhileAPictureOnTheScreenIsStillBeingPainted) {
    Terminal t;
    const auto slow = enterLobbyWithSlowArt(t, "lobby/tab_");
    std::optional<bool> painted_when_sent;
    t.server.otherwise = [&](const Sent& /*sent*/) {
        if (!painted_when_sent)
            painted_when_sent = slow->passed();
        return Script();
    };

    // The first frame of the lobby shows its tabs, whose pictures are still being painted; the
    // frame does not wait for them, nor does the touch that starts a game.
    t.draw();
    const QList<Picture*> tabs = picturesOf(*t.window().contentItem(), "lobby/tab_");
    ASSERT_FALSE(tabs.isEmpty());
    EXPECT_FALSE(tabs.front()->isPainted());
    const auto game = std::ranges::find_if(
        t.root().games, [&](const GameDescriptor& shown) { return t.shown(shown.lobby_button); });
    ASSERT_NE(game, t.root().games.end());
    t.tap(game->lobby_button);
    EXPECT_EQ(painted_when_sent, false) << "the request waited for the picture";
    EXPECT_EQ(t.screen(), game->screen);
}

// Drawing a stretched stage, Qt hands the lines of an image or a gradient to its shared threads
// and waits for them; pictures being painted must not hold those threads, even on a processor
// with no more of them than there are pictures to paint.
TEST(Pictures, AStretchedFrameIsDrawnWhileEveryPictureIsStillBeingPainted) {
    QThreadPool& shared = *QThreadPool::globalInstance();
    const int threads = shared.maxThreadCount();
    const auto restore = qScopeGuard([&] { shared.setMaxThreadCount(threads); });
    shared.setMaxThreadCount(1);
    Terminal t{{.window = {1920, 1080}}};
    const auto slow = enterLobbyWithSlowArt(t, "");

    t.draw();
    EXPECT_FALSE(slow->passed()) << "the frame waited for the pictures";
}

// Run at a device pixel ratio of 1 and, with QT_SCALE_FACTOR=2, of 2.
TEST(Pictures, ArePaintedAtTheWindowsDevicePixels) {
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    Terminal t;
    t.start();
    ASSERT_EQ(t.window().devicePixelRatio(), ratio);
    const QSize window = Stage::size * ratio;
    EXPECT_EQ(QImage(t.screenshot(QString("pictures-density-%1").arg(ratio))).size(), window);
    for (const QString art : {"vignette", "logo"}) {
        const QList<Picture*> shown = picturesOf(*t.window().contentItem(), art);
        ASSERT_FALSE(shown.isEmpty()) << art.toStdString();
        for (const Picture* picture : shown)
            EXPECT_EQ(picture->pixelSize(), (picture->size() * ratio).toSize())
                << art.toStdString();
    }
}

} // namespace
} // namespace tozaro::test
