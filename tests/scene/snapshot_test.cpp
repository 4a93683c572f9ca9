#include "support/staged_art.h"

#include <gtest/gtest.h>

namespace tozaro::test {
namespace {

// The same ring twice: once as it is, once in a snapshot.
constexpr auto art = R"(
import QtQuick
import Tozaro.Scene
Item {
    component Ring: Item {
        width: 200
        height: 200
        Rectangle { anchors.fill: parent; radius: 100; color: "darkred"; border.color: "gold"; border.width: 6 }
        Repeater {
            model: 8
            Text {
                required property int index
                x: 92 + 80 * Math.sin(index * Math.PI / 4)
                y: 88 - 80 * Math.cos(index * Math.PI / 4)
                rotation: 45 * index
                color: "ivory"
                font.pixelSize: 24
                font.bold: true
                text: index
            }
        }
    }
    Ring { x: 20; y: 20 }
    Snapshot {
        objectName: "snapshot"
        x: 300
        y: 20
        width: 200
        height: 200
        textureSize: Qt.size(200, 200)
        Ring {}
    }
})";

/// How far apart the live ring and the snapshot are, as the mean of their grey levels' differences.
double apart(const QImage& frame) {
    double sum = 0;
    for (int y = 20; y < 220; ++y) {
        for (int x = 20; x < 220; ++x)
            sum += std::abs(qGray(frame.pixel(x, y)) - qGray(frame.pixel(x + 280, y)));
    }
    return sum / (200 * 200);
}

class Snapshots : public testing::Test, protected StagedArt {
protected:
    Snapshots() : StagedArt(art, Stage::size) { QCoreApplication::processEvents(); }

    QImage frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            QEvent update(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window, &update);
            QCoreApplication::processEvents();
        }
        return window.grabWindow();
    }

    [[nodiscard]] QQuickItem& snapshot() const { return *item->findChild<QQuickItem*>("snapshot"); }
};

TEST_F(Snapshots, LookLikeWhatTheyHoldAtOnceAndOnceTheirPictureIsTaken) {
    // First the children themselves show, then the picture of them.
    EXPECT_LT(apart(window.grabWindow()), 0.01);
    EXPECT_LT(apart(frames(4)), 1.0);
    EXPECT_TRUE(snapshot().childItems().front()->opacity() == 0) << "the picture is not shown";
}

TEST_F(Snapshots, ANewTextureSizeTakesTheirPictureAgain) {
    frames(4);
    const double sharp = apart(window.grabWindow());
    snapshot().setProperty("textureSize", QSize(50, 50));
    const double coarse = apart(frames(4));
    EXPECT_GT(coarse, 4 * sharp + 1);
    snapshot().setProperty("textureSize", QSize(200, 200));
    EXPECT_LT(apart(frames(4)), sharp + 0.01);
}

TEST_F(Snapshots, AreTakenOnceTheyShowAndLetGoOfAGrabWhenTheyGo) {
    // Made hidden, they take their picture once they show.
    make(art, false);
    frames(4);
    item->setVisible(true);
    EXPECT_LT(apart(frames(4)), 1.0);
    EXPECT_TRUE(snapshot().childItems().front()->opacity() == 0) << "the picture is not shown";

    // Gone while their picture is being taken, they leave nothing behind for the next frames.
    snapshot().setProperty("textureSize", QSize(100, 100));
    frames(1);
    delete &snapshot();
    frames(4);
}

} // namespace
} // namespace tozaro::test
