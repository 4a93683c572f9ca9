// The result on a wheel's hub: the text `txt` in a clip named `boxName`, over the clip `bonus`.
// It swells as `growth` goes from 0 to 1.
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: drawn

    property alias boxName: box.objectName
    property real growth: 1

    anchors.fill: parent
    scale: 0.4 + 0.6 * growth + 0.3 * Math.sin(Math.PI * growth)

    Clip {
        id: box

        y: Math.round(drawn.height * (bonus.hasBonus ? 0.13 : 0.25))
        width: drawn.width
        height: drawn.height / 2

        FitLabel {
            objectName: "txt"
            anchors.centerIn: parent
            width: drawn.width * 0.7
            height: box.height
            color: Theme.goldLight
            style: Text.Raised
            styleColor: Theme.well
            font.pixelSize: Math.max(1, drawn.height * 0.42)
            font.weight: Font.Black
        }
    }
    BonusBadge {
        id: bonus

        objectName: "bonus"
        x: Math.round((drawn.width - width) / 2)
        y: Math.round(drawn.height * 0.56)
        width: Math.round(drawn.width * 0.54)
        blankAtOne: true
    }
}
