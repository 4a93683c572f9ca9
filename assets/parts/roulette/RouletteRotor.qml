// The turning part of the wheel, lying flat, with `texts` on its pockets clockwise from the top.
// It turns at all times, so it is drawn once into a snapshot, `zoom` times its size, and turns as
// that picture. (A layer would do the same, but the software renderer shows none at a device pixel
// ratio of 2.)
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: rotor

    required property var texts
    required property real zoom

    Snapshot {
        width: rotor.width
        height: rotor.height
        textureSize: face.pixelSize

        Picture {
            id: face

            width: rotor.width * rotor.zoom
            height: rotor.height * rotor.zoom
            transformOrigin: Item.TopLeft
            scale: 1 / rotor.zoom
            source: Theme.art("roulette/rotor")
        }
        Repeater {
            model: rotor.texts

            Label {
                id: figure

                required property int index
                required property string modelData

                x: (rotor.width - width) / 2
                y: 5
                width: 28
                height: 26
                color: "white"
                font.family: Theme.narrowFont
                font.pixelSize: 20
                font.bold: true
                text: modelData
                // Drawn tall, because the tilt takes it back.
                transform: [
                    Scale { origin.y: 13; yScale: 1.3 },
                    Rotation {
                        origin.x: 14
                        origin.y: rotor.height / 2 - figure.y
                        angle: figure.index * 360 / rotor.texts.length
                    }
                ]
            }
        }
    }
}
