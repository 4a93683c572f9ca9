// A lit window over the digit on which a ring has stopped; its text is named `textName`.
// Use: DigitHighlight { ring: outer; textName: "blue_triple" } beside the ring, not in it.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: highlight

    required property DigitRing ring
    property alias textName: digit.objectName

    x: Math.round(ring.x + ring.radius - width / 2)
    y: Math.round(ring.y + ring.radius - ring.digitRadius - height / 2)
    width: Math.round(ring.digitSize * 1.35)
    height: ring.thickness - 2

    Plate {
        anchors.fill: parent
        tint: Theme.digitWindowTint
        footTint: Theme.digitWindowFoot
        trimColor: Theme.ivory
    }
    Label {
        id: digit

        anchors.fill: parent
        style: Text.Raised
        styleColor: Theme.well
        font.pixelSize: highlight.ring.digitSize
        font.bold: true
    }
}
