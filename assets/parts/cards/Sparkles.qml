// Three stars that twinkle in turn while the clip plays; they are made only while it shows.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: sparkles

    visible: false
    frames: 30

    Repeater {
        model: sparkles.visible ? [[0, 0, 64], [52, -20, 36], [-24, 50, 36]] : []

        Picture {
            required property int index
            required property var modelData

            x: modelData[0] - width / 2
            y: modelData[1] - height / 2
            width: modelData[2]
            height: width
            scale: 0.8 + 0.2 * Math.sin(2 * Math.PI * (sparkles.frame / sparkles.frames + index / 3))
            source: Theme.art("cards/star")
        }
    }
}
