// One ring of the wheel, evenly divided among `signs` (ranks or suits) clockwise from 12 o'clock.
// It is drawn once, and turns as one picture, `turningName`, inside a box that does not turn. As
// the ring is round the box clips nothing of it; but what is drawn again at each turn is then that
// box, and not the box around a turned square, which is up to twice as large.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: box

    property alias turningName: ring.objectName
    property var signs: []
    property color color
    property real shading: 1
    // Makes a sign: an item that has `index` and `modelData`, upright at 12 o'clock.
    property alias delegate: printed.delegate
    readonly property real step: 360 / signs.length

    height: width
    clip: true

    Clip {
        id: ring

        width: box.width
        height: width

        Snapshot {
            width: ring.width
            height: ring.height

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: box.color
            }
            Picture {
                width: ring.width
                height: ring.height
                opacity: box.shading
                source: Theme.art("cards/sectors" + box.signs.length)
            }
            Repeater {
                model: box.signs.length

                Rectangle {
                    required property int index

                    x: (ring.width - width) / 2
                    width: 2
                    height: ring.height / 2
                    transformOrigin: Item.Bottom
                    rotation: (index + 0.5) * box.step
                    // Square and opaque, a line would have the snapshot fade the whole ring by a
                    // 256th to keep its ground clear; rounded, it leaves the ring as it has been.
                    radius: 1
                    color: Qt.darker(Theme.gold, 1.1)
                }
            }
            Repeater {
                id: printed

                model: box.signs
            }
        }
    }
}
