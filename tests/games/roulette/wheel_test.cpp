#include "games/roulette/wheel_view.h"
#include "roulette_table.h"
#include "support/drawn.h"

#include <QLineF>
#include <QQuickWindow>
#include <QTransform>

namespace tozaro::test {
namespace {

using roulette::Wheel;

void advance(Wheel& wheel, int frames) {
    for (int frame = 0; frame < frames; ++frame)
        ASSERT_FALSE(wheel.wheelEnterFun());
}

double nextTurn(Wheel& wheel) {
    const double before = wheel.rotation();
    wheel.wheelEnterFun();
    return std::remainder(wheel.rotation() - before, 360);
}

struct Drop {
    int frames = 0;
    /// How far the ball moved in the frame of the drop.
    double step = 0;
};

Drop brakeOnto(Wheel wheel, int number) {
    wheel.stopWheel(number);
    for (int frames = 1;; ++frames) {
        const QPointF before = wheel.ballBox().center();
        if (wheel.wheelEnterFun() || frames > 1000)
            return {frames, QLineF(before, wheel.ballBox().center()).length()};
    }
}

/// What was seen of one spin on the screen, frame by frame from the draw time to the drop.
struct SeenSpin {
    int frames = 0;
    /// Frames in which the ball, running on the pockets, went past its own without dropping.
    int slips = 0;
    /// How far the ball moved in the frame of the drop, and in the frame after it.
    double drop_step = 0;
    double carried_step = 0;
};

/// Lets the next draw give `number` and watches the ball on the turning wheel until it drops.
SeenSpin watchSpin(RouletteTable& t, int number) {
    t.server.casino.arrangeNextDraw("G-12", number);
    const int drops = t.speaker.count("am_snd_wheelStop");
    t.waitUntilLeft(0);
    const Object layer = t["wheelAnim"];
    const QPointF hub = layer.boundsIn(layer).center();
    const QPointF mouth = layer["_" + QString::number(number) + ".mouth"].boundsIn(layer).center();
    // The angle at which the ball stands from the mouth, seen on the wheel lying flat.
    const auto fromMouth = [&] {
        const QLineF ball(hub, t["ball_mc"].boundsIn(layer).center());
        return std::remainder(QLineF(hub, mouth).angleTo(ball), 360);
    };
    const auto isOnPockets = [&t] {
        const QPointF ball = t["ball_mc"].boundsIn(t["centerObj"]).center();
        return std::hypot(ball.x() / 120, ball.y() / 80) < 1.001;
    };
    SeenSpin seen;
    double angle = fromMouth();
    QPointF ball = t.bounds("ball_mc").center();
    for (bool on_pockets = false; t.speaker.count("am_snd_wheelStop") == drops && seen.frames < 900;
         ++seen.frames) {
        t.waitFrames(1);
        const double last = std::exchange(angle, fromMouth());
        const QPointF before = std::exchange(ball, t.bounds("ball_mc").center());
        seen.drop_step = QLineF(before, ball).length();
        if (t.speaker.count("am_snd_wheelStop") == drops && on_pockets &&
            (angle > 0) != (last > 0) && std::abs(angle - last) < 90)
            ++seen.slips;
        on_pockets = isOnPockets();
    }
    t.waitFrames(1);
    seen.carried_step = QLineF(ball, t.bounds("ball_mc").center()).length();
    return seen;
}

/// The paint of the pocket under the ball.
QString colourAtBall(RouletteTable& t) {
    t["ball_mc"].hide();
    const QColor paint = t.window().grabWindow().pixelColor(t.bounds("ball_mc").center().toPoint());
    return paint.red() > 100 ? "red" : paint.green() > 80 ? "green" : "black";
}

TEST(RouletteWheel, TheBallDropsSoonAndSmoothlyFromEveryAngleAndAfterAnyRun) {
    RouletteTable t;
    Wheel idle(roulette::measureWheel(t["mainWheel"]));
    Drop worst;
    // 240 idle frames are one turn; 36 frames of the run are more than a lap of the ball.
    for (int idled = 0; idled < 240; ++idled, advance(idle, 1)) {
        Wheel running = idle;
        running.ballAnimation();
        for (int run = 0; run < 100; ++run, advance(running, 1)) {
            for (int number = run % 2; number < 38; number += 2) {
                const Drop drop = brakeOnto(running, number);
                worst = {std::max(worst.frames, drop.frames), std::max(worst.step, drop.step)};
            }
        }
    }
    // The ball is down on the pockets after 76 frames and meets its own within 24 more. It would
    // take longer only if the two passed each other between frames.
    EXPECT_LE(worst.frames, 100);
    // Hardly more than the 21 pixels a frame at which its pocket then carries it along.
    EXPECT_LE(worst.step, 24);
}

TEST(RouletteWheel, EverySpinRunsAtFullSpeedDropsOnceAndSlowsToTheIdleTurn) {
    RouletteTable t;
    Wheel wheel(roulette::measureWheel(t["mainWheel"]));
    for (int spin = 0; spin < 2; ++spin) {
        EXPECT_NEAR(nextTurn(wheel), 1.5, 1e-9);
        wheel.ballAnimation();
        EXPECT_NEAR(nextTurn(wheel), 1.5, 1e-9);
        EXPECT_NEAR(nextTurn(wheel), 10, 1e-9);
        advance(wheel, 499);
        EXPECT_NEAR(wheel.ballBox().center().x(), 210 * std::cos(-0.21 * 500), 1e-6);
        EXPECT_NEAR(wheel.ballBox().center().y(), 110 * std::sin(-0.21 * 500), 1e-6);

        const int frames = brakeOnto(wheel, 12).frames;
        wheel.stopWheel(12);
        wheel.stopWheel(30);
        advance(wheel, frames - 1);
        EXPECT_TRUE(wheel.wheelEnterFun());
        EXPECT_NEAR(nextTurn(wheel), 9.9, 1e-9);
        wheel.stopWheel(12);
        advance(wheel, 90);
    }
}

TEST(RouletteWheel, CarriesTheBallWhereQtWouldSeeItsPocketToTheLastBit) {
    RouletteTable t;
    const roulette::WheelSizes sizes = roulette::measureWheel(t["mainWheel"]);
    Wheel idle(sizes);
    for (int idled = 0; idled < 240; ++idled, advance(idle, 1)) {
        for (int number = 0; number < 38; ++number) {
            Wheel wheel = idle;
            wheel.ballAnimation();
            wheel.stopWheel(number);
            while (!wheel.wheelEnterFun()) {
            }
            // Through the slowing down and some turns at the idle speed.
            for (int frame = 0; frame < 150; ++frame, wheel.wheelEnterFun()) {
                const QPointF seen = sizes.hub + QTransform()
                                                     .scale(1, sizes.tilt)
                                                     .rotate(wheel.rotation())
                                                     .map(sizes.pockets.at(number).seat);
                const QRectF ball = wheel.ballBox();
                ASSERT_EQ(ball.x(), seen.x() - sizes.ball.width() / 2) << wheel.rotation();
                ASSERT_EQ(ball.y(), seen.y() - sizes.ball.height() / 2) << wheel.rotation();
            }
        }
    }
}

TEST(RouletteWheel, TheBallRestsInThePocketThatIsPaintedWithTheResult) {
    const QList<int> reds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    RouletteTable t(10, {.casino = {.period = 31}});
    for (int number = 0; number < 38; ++number) {
        SCOPED_TRACE(number);
        const SeenSpin seen = watchSpin(t, number);
        // The stop is asked for 3 s after the draw time.
        EXPECT_LE(seen.frames, (3 + 8) * frames_per_second);
        EXPECT_EQ(seen.slips, 0) << "the boxes passed each other between two frames";
        EXPECT_LE(seen.drop_step, 1.2 * seen.carried_step) << "the ball jumped into its pocket";
        t.wait(4s);
        const QString colour = number % 37 == 0 ? "green" : reds.contains(number) ? "red" : "black";
        EXPECT_EQ(numberAtBall(t), number == 37 ? "00" : QString::number(number));
        EXPECT_EQ(colourAtBall(t), colour);
        EXPECT_THAT(t.speaker.played, testing::IsSupersetOf({"am_snd_" + QString::number(number),
                                                             "am_snd_" + colour}));
        EXPECT_TRUE(
            t.bounds("bet_mc.pt" + QString::number(number)).contains(t["amr_win_tip"].position()));
        t.speaker.played.clear();
    }
}

} // namespace
} // namespace tozaro::test
