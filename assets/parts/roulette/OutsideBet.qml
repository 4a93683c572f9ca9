// A column, dozen or even-money position: a ruled box whose caption steps aside for its stake.
import QtQuick
import Tozaro

FeltBet {
    id: bet

    property alias caption: words.text
    property alias ink: ground.color
    property color lineColor
    readonly property bool upright: height > width
    readonly property int aside: frame === 2 && !upright ? 34 : 0

    chipOffset: upright ? Qt.point(0, 21) : Qt.point(Math.min(52, width / 2 - 21), 0)

    FeltBox {
        box: Qt.rect(0, 0, bet.width, bet.height)
        color: bet.hovered ? "#22fff0b8" : "#22000000"
        border.color: bet.lineColor
    }
    Rectangle {
        id: ground

        x: 6
        y: 12
        width: bet.width - 12
        height: bet.height - 24
        radius: height / 2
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
