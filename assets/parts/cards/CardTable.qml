// The root of a card game: the wheel on the left; the recent results and the board on the right.
// LineTable and GridTable put their boards on it, from `boardX`, `boardY` on.
import QtQuick
import Tozaro

GameTable {
    id: table

    // What each ring carries, clockwise from 12 o'clock.
    property alias outerRing: wheel.outerRing
    property alias innerRing: wheel.innerRing
    // The ranks in the board's order, which is also that of the rank pictures' frames.
    property var ranks: []
    property var rankLabels: []
    property alias historySlots: history.count
    property bool hasWinGround: true
    default property alias board: boardLayer.data

    readonly property int boardX: 552
    readonly property int boardY: 158
    readonly property int boardWidth: 806

    betButtons: [
        BetButton { objectName: table.prefix + "_double_btn" },
        BetButton { objectName: table.prefix + "_clear_btn"; tint: Theme.red },
        BetButton { objectName: table.prefix + "_previous_btn" },
        BetButton { objectName: table.prefix + "_bet_btn"; tint: Theme.green; textSize: Theme.actionButtonSize }
    ]

    WinLights {
        z: -1
        anchors.centerIn: wheel
        hasGround: table.hasWinGround
    }
    CardWheel {
        id: wheel

        x: 12
        y: 92
        accent: table.accent
        ranks: table.ranks
        rankLabels: table.rankLabels
    }
    CardHistory {
        id: history

        x: table.boardX
        y: Theme.playTop + 6
        width: table.boardWidth
        ranks: table.ranks
        rankLabels: table.rankLabels
    }
    Plate {
        x: table.boardX
        y: table.boardY
        width: table.boardWidth
        height: Theme.playBottom - y - 6
        radius: 12
        tint: Qt.darker(table.accent, 2.7)
        footTint: Qt.darker(table.accent, 4.2)
    }
    Item {
        id: boardLayer
    }
    WinPopup {
        objectName: table.prefix + "_win_popup"
        x: wheel.x + (wheel.width - width) / 2
        y: 442
        scale: 0.8
        glowing: false
    }
    CoinShower {}
}
