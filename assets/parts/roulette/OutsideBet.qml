// A column, dozen or even-money position: a box whose caption steps aside for its stake.
import QtQuick
import Tozaro

FeltBet {
    id: bet

    property alias caption: words.text
    readonly property bool upright: height > width
    readonly property int aside: frame === 2 && !upright ? 34 : 0

    chipOffset: upright ? Qt.point(0, 21) : Qt.point(Math.min(52, width / 2 - 21), 0)

    Rectangle {
        anchors.fill: parent
        visible: bet.hovered
        color: "#28fff0b8"
    }
    Label {
        id: words

        x: bet.aside / 8
        width: bet.width - bet.aside
        height: bet.upright ? 68 : bet.height
        color: Theme.goldLight
        font.family: Theme.narrowFont
        font.pixelSize: bet.upright ? 18 : bet.width > 120 ? 26 : 20
        font.bold: true
    }
}
