// One ring of the wheel, evenly divided among `signs` (ranks or suits) clockwise from 12 o'clock.
// It is drawn once, and turns as one picture.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: ring

    property var signs: []
    property color color
    property real shading: 1
    // Makes a sign: an item that has `index` and `modelData`, upright at 12 o'clock.
    property alias delegate: printed.delegate
    readonly property real step: 360 / signs.length

    height: width

    Item {
        width: ring.width
        height: ring.height
        layer.enabled: true
        layer.smooth: true
        // qmllint disable type
        layer.textureSize: Qt.size(Math.ceil(width * Display.scaleX), Math.ceil(height * Display.scaleY))
        // qmllint enable type

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ring.color
        }
        Picture {
            width: ring.width
            height: ring.height
            opacity: ring.shading
            source: Theme.art("cards/sectors" + ring.signs.length)
        }
        Repeater {
            model: ring.signs.length

            Rectangle {
                required property int index

                x: (ring.width - width) / 2
                width: 2
                height: ring.height / 2
                transformOrigin: Item.Bottom
                rotation: (index + 0.5) * ring.step
                // One square, opaque rectangle would turn a software layer's whole ground black.
                radius: 1
                color: Qt.darker(Theme.gold, 1.1)
            }
        }
        Repeater {
            id: printed

            model: ring.signs
        }
    }
}
