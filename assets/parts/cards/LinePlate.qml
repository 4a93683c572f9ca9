// The button of a line bet. Its sign, a `suit` or a `rank`, is centred on `signAt`.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: line

    property string suit
    property string rank
    property color accent
    property point signAt
    property int signSize

    touchable: true

    Plate {
        width: line.width
        height: line.height
        trimWidth: line.frame > 1 ? 3 : 2
        trimColor: line.frame > 1 ? Theme.goldLight : Qt.darker(Theme.gold, 1.25)
        tint: Qt.darker(line.accent, line.pressed ? 2.4 : line.frame > 1 ? 0.9 : 1.2)
        footTint: Qt.darker(line.accent, line.pressed ? 1.2 : 2.2)
    }
    Picture {
        x: line.signAt.x - width / 2
        y: line.signAt.y - height / 2
        width: line.signSize
        height: width
        source: line.suit === "" ? "" : Theme.art("cards/roundel")

        Picture {
            anchors.centerIn: parent
            width: 2 * Math.round(line.signSize * 0.34)
            height: width
            source: line.suit === "" ? "" : Theme.art("cards/" + line.suit)
        }
        Label {
            anchors.fill: parent
            color: Theme.goldLight
            style: Text.Raised
            styleColor: Theme.well
            font.family: Theme.displayFont
            font.pixelSize: line.signSize
            font.bold: true
            text: line.rank
        }
    }
}
