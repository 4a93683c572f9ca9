// The line layout: a column for each suit and a row for each rank, each headed by its line bet.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

CardTable {
    id: table

    readonly property int cellWidth: 168
    readonly property int cellHeight: 408 / ranks.length
    readonly property int cellsX: boardX + 128
    readonly property int cellsY: boardY + 66

    rankLabels: ranks
    countdown: CountdownPlate { objectName: "timer_mc" }
    extras: ToggleSwitch {
        objectName: table.prefix + "_music_btn"
        x: 14
        y: 3
        checked: frame === 1
        live: table.bettingOpen
        text: checked ? "SOUND ON" : "SOUND OFF"
    }

    Caption {
        x: table.boardX + 8
        y: table.boardY + 8
        width: 116
        height: 54
        font.pixelSize: Theme.smallSize
        text: "PLAY A SUIT\nOR A RANK"
    }
    Repeater {
        model: Theme.suits

        LineBet {
            required property int index
            required property string modelData

            objectName: "suite_" + modelData
            x: table.cellsX + index * table.cellWidth
            y: table.boardY + 8
            width: table.cellWidth - 4
            height: 54
            suit: modelData
            accent: table.accent
            chipValues: table.chipValues
        }
    }
    Repeater {
        model: table.ranks

        LineBet {
            required property int index
            required property string modelData

            objectName: "street_" + (11 + index)
            x: table.boardX + 8
            y: table.cellsY + index * table.cellHeight
            width: 116
            height: table.cellHeight - 4
            rank: modelData
            accent: table.accent
            chipValues: table.chipValues
        }
    }
    Repeater {
        model: 4 * table.ranks.length

        LineCard {
            required property int index
            readonly property int row: index / 4

            objectName: suit + "_" + (11 + row)
            x: table.cellsX + index % 4 * table.cellWidth
            y: table.cellsY + row * table.cellHeight
            width: table.cellWidth - 4
            height: table.cellHeight - 4
            rank: table.ranks[row]
            suit: Theme.suits[index % 4]
            chipValues: table.chipValues
        }
    }
    FlashingFrame {
        objectName: "Recent_His_Anim"
        x: table.boardX - 2
        y: Theme.playTop + 4
        width: table.boardWidth + 4
        height: 94
        visible: false
    }
    FlashingFrame {
        objectName: "win_amount_box"
        x: 401
        y: Theme.playBottom + 5
        width: 174
        height: 44
    }
}
