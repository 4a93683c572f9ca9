/*
 * Plays taps, drags, wheel turns and keys into a small QML scene and compares the events its
 * objects report, in order, as one string. The tests are grouped by aliases of one fixture, so a
 * body can run by finger, by mouse or by both. Handlers append words to a shared list that is
 * emptied at each check. Clips and tweens run on a manual clock, while the scrolling pane moves in
 * real time and has to be waited for.
 */
#include "support/hand.h"
#include "support/printers.h"
#include "support/staged_art.h"

#include <QTest>
#include <gmock/gmock.h>

namespace tozaro::test {
namespace {

// Later siblings lie on top, so `box`, once visible, covers the button, the field and the pane.
constexpr auto art = R"(
import QtQuick
import Tozaro.Scene
Item {
    Clip { objectName: "holder"; Text { objectName: "txt"; text: "inner" } }
    Item { Text { objectName: "txt"; text: "outer" } }
    Clip { objectName: "banner"; frames: 10; stops: [1]; labels: ["idle", "shown"] }
    Clip { objectName: "button"; width: 100; height: 100 }
    TextInput { objectName: "field"; x: 200; width: 100; height: 100 }
    Flickable {
        objectName: "pane"; x: 400; width: 200; height: 300; contentHeight: 2000; clip: true
        Clip { objectName: "row"; width: 200; height: 2000 }
    }
    Clip { objectName: "box"; width: 700; height: 400; touchable: true; visible: false }
})";

/// A few objects on a stage whose window is twice as wide as the stage and just as high.
class Scene : public testing::TestWithParam<Hand::Tool>, protected StagedArt {
protected:
    Scene() : StagedArt(art, QSize(2 * 1366, 768)) {
        window.requestActivate();
        QCoreApplication::processEvents();
        hand.tool = GetParam();
    }

    // Turns stage into window coordinates: only x is doubled, so (50, 50) is pressed at (100, 50).
    static QPointF at(double x, double y) { return {2 * x, y}; }

    void record(const QString& name) {
        const std::pair<Event, QString> kinds[] = {
            {Event::press, "press"},      {Event::release, "release"},
            {Event::click, "click"},      {Event::release_outside, "outside"},
            {Event::over, "over"},        {Event::out, "out"},
            {Event::right_press, "right"}};
        // The word is copied into each handler because the array is gone by the time events
        // arrive.
        for (const auto& [event, word] : kinds)
            hooks += scene[name].on(event, [this, said = word] { events += said; });
    }

    void tap(QPointF point) {
        hand.down(point);
        hand.up();
    }

    void dragPane() {
        // Moves 280 up in 14 steps and leaves the pointer down, so callers see the drag under way
        // and must lift it themselves.
        hand.down(at(500, 290));
        for (int y = 270; y > 0; y -= 20)
            hand.moveTo(at(500, y));
    }

    QString seen() { return std::exchange(events, {}).join(' '); }
    static bool byFinger() { return GetParam() == Hand::Tool::finger; }

    Object scene = stage.root();
    Hand hand{window};
    Handles hooks;
    QStringList events;
};

using Pointing = Scene;
INSTANTIATE_TEST_SUITE_P(By, Pointing, testing::Values(Hand::Tool::finger, Hand::Tool::mouse));

TEST_P(Pointing, ATapClicksAndSlidingOffDoesNot) {
    record("button");
    tap(at(95, 95));
    // A lifted finger is no longer over anything, so the button also gets `out`; a mouse stays
    // where it is.
    EXPECT_EQ(seen(), byFinger() ? "over press release click out" : "over press release click");

    hand.down(at(50, 50));
    seen();
    hand.moveTo(at(105, 50));
    hand.up();
    EXPECT_EQ(seen(), "out outside");
}

TEST_P(Pointing, WhileRemovingAPressIsARightPressWhereOneIsAnswered) {
    const Handle click = scene["button"].on(Event::click, [this] { events += "click"; });
    stage.pointer().setRemoving(true);
    tap(at(50, 50));
    EXPECT_EQ(seen(), "click");

    const Handle right = scene["button"].on(Event::right_press, [this] { events += "right"; });
    tap(at(50, 50));
    EXPECT_EQ(seen(), "right");

    stage.pointer().setRemoving(false);
    hand.rightClick(at(50, 50));
    EXPECT_EQ(seen(), "right");
}

TEST_P(Pointing, NothingPassesThroughABox) {
    record("button");
    scene["box"].show();
    tap(at(50, 50));
    tap(at(250, 50));
    // The covered field never got the focus, so this key must reach nothing.
    hand.type("a");
    hand.turnWheel(at(500, 100), -1);
    EXPECT_EQ(seen(), "");
    EXPECT_EQ(scene["field"].text(), "");
    EXPECT_FALSE(scene["pane"].get("moving").toBool());

    scene["box"].hide();
    tap(at(250, 50));
    // The filter claims only B by returning true, so `abc` arrives as `ac`.
    const Handle filter = stage.filterKeys([](int key) { return key == Qt::Key_B; });
    hand.type("abc");
    EXPECT_EQ(scene["field"].text(), "ac");
}

TEST_P(Pointing, APaneScrollsByDragAndWheelAndADragIsNoClick) {
    hooks += scene["row"].on(Event::click, [this] { events += "click"; });
    tap(at(500, 350));
    EXPECT_EQ(seen(), "") << "the row is clipped there";
    tap(at(500, 250));
    EXPECT_EQ(seen(), "click");

    hand.turnWheel(at(500, 100), -1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return scene["pane"].get("contentY").toInt() > 0; }));
    // The wheel's scroll has to come to rest first, or `before` would be out of date when the drag
    // is measured.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !scene["pane"].get("moving").toBool(); }));

    const int before = scene["pane"].get("contentY").toInt();
    dragPane();
    hand.up();
    // This asks for less than the 280 dragged, since a Flickable lets a short distance go by
    // before it follows.
    EXPECT_GT(scene["pane"].get("contentY").toInt(), before + 150);
    EXPECT_EQ(seen(), "");
}

TEST_P(Pointing, WhatIsLiftedFromAControlThatIsGoneClicksNothing) {
    record("button");
    scene["box"].show();
    // The box is deleted a turn later, not inside its own handler. The lift then finds the button,
    // which never had the press and so reports no release or click.
    const Handle closing = scene["box"].on(
        Event::press, [this] { hooks += scheduler.next([this] { delete scene["box"].item(); }); });
    tap(at(50, 50));
    EXPECT_FALSE(scene.find("box"));
    EXPECT_EQ(seen(), byFinger() ? "over out" : "over");
}

using Mouse = Scene;
INSTANTIATE_TEST_SUITE_P(The, Mouse, testing::Values(Hand::Tool::mouse));

TEST_P(Mouse, ADoubleClickIsTwoClicks) {
    record("button");
    // Qt delivers the second press of a pair as a double-click event, yet the button has to report
    // a full press again.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, at(50, 50).toPoint());
    EXPECT_EQ(seen(), "over press release click press release click");
}

TEST_P(Mouse, TheRightButtonDoesNotDisturbTheDragOfAPane) {
    dragPane();
    ASSERT_TRUE(scene["pane"].get("dragging").toBool());
    hand.rightClick(at(50, 50));
    hand.up();
    EXPECT_FALSE(scene["pane"].get("dragging").toBool());
}

using TwoFingers = Scene;
INSTANTIATE_TEST_SUITE_P(With, TwoFingers, testing::Values(Hand::Tool::finger));

TEST_P(TwoFingers, ARestingFingerHindersNeitherButtonsNorFields) {
    record("button");
    hand.otherDown(at(900, 600));
    tap(at(50, 50));
    EXPECT_EQ(seen(), "over press release click out");
    tap(at(250, 50));
    hand.type("a");
    EXPECT_EQ(scene["field"].text(), "a");
    hand.otherUp();
    EXPECT_EQ(seen(), "");
}

TEST_P(TwoFingers, ASecondFingerLeavesNoPaneStuckInItsDrag) {
    record("button");
    dragPane();
    ASSERT_TRUE(scene["pane"].get("dragging").toBool());
    hand.otherDown(at(50, 50));
    // The finger that dragged is lifted first, while the other still holds the button.
    hand.up();
    hand.otherUp();
    EXPECT_EQ(seen(), "over press release click out");
    EXPECT_FALSE(scene["pane"].get("dragging").toBool());

    tap(at(250, 50));
    hand.type("a");
    EXPECT_EQ(scene["field"].text(), "a");
    const int before = scene["pane"].get("contentY").toInt();
    dragPane();
    hand.up();
    EXPECT_GT(scene["pane"].get("contentY").toInt(), before + 150);
}

using Objects = Scene;
INSTANTIATE_TEST_SUITE_P(On, Objects, testing::Values(Hand::Tool::finger));

TEST_P(Objects, ANameMeansTheObjectInsideTheFewestOthers) {
    // Both texts are one item deep and the inner one comes first; `outer` still wins, because the
    // unnamed Item around it does not count.
    EXPECT_EQ(scene["txt"].text(), "outer");
    EXPECT_EQ(scene["holder.txt"].text(), "inner");
    EXPECT_FALSE(scene.find("button.txt"));
}

TEST_P(Objects, AClipPlaysRoundToItsStopAndThenCostsNothing) {
    const Object banner = scene["banner"];
    banner.gotoAndPlay(2);
    EXPECT_EQ(banner.label(), "shown");
    // At 30 frames a second 100 ms are three frames, from 2 to 5. Six more lead past 10 round to
    // the stop at 1, well within the next second.
    clock.advance(100ms);
    EXPECT_EQ(banner.frame(), 5);
    clock.advance(1s);
    EXPECT_EQ(banner.frame(), 1);
    EXPECT_EQ(scheduler.pending(), 0);
}

TEST_P(Objects, ATweenEasesOutAndRotationStaysWithinHalfATurn) {
    const Object wheel = scene["holder"];
    int completions = 0;
    const Handle turning = wheel.rotateTo(1080 + 180, 4s, [&] { ++completions; });
    clock.advance(2s);
    // Halfway in time the ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way: 945 degrees, which
    // reads as -135 within half a turn.
    EXPECT_NEAR(wheel.rotation(), 0.75 * 1260 - 1080, 0.01);
    clock.advance(1999ms);
    EXPECT_EQ(completions, 0);
    clock.advance(1ms);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(wheel.rotation(), 180);
    EXPECT_EQ(scheduler.pending(), 0);

    // A tween of no length still needs the clock to move; 40 ms is enough for one frame of about
    // 33 ms.
    const Handle at_once = wheel.moveTo({30, 40}, 0s, [&] { ++completions; });
    clock.advance(40ms);
    EXPECT_EQ(wheel.position(), QPointF(30, 40));
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace tozaro::test
