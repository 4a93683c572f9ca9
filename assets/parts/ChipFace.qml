// The picture of a chip, coloured by `value`; it also serves as the stake lying on a position.
// Use: ChipFace { width: 30; value: 50 }. `text` and `captionName` reach the figure on it.
import QtQuick
import Tozaro.Scene
import Tozaro

RoundedRectangle {
    id: face

    property real value: 1
    property alias text: figure.text
    property alias captionName: figure.objectName

    width: 52
    height: width
    radius: width / 2
    color: Theme.chipColor(value)

    Picture {
        x: -0.5
        y: -0.5
        width: face.width + 1
        height: width
        source: Theme.art("chip")
    }
    Label {
        id: figure

        anchors.fill: parent
        color: Theme.ink
        font.family: Theme.narrowFont
        font.pixelSize: Math.max(1, Math.round(face.width * Math.min(0.42, 1.06 / Math.max(1, text.length))))
        font.bold: true
        text: face.value
    }
}
