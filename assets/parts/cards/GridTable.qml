// The grid layout: a row for each suit and a column for each rank, over the random-pick buttons.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro.Scene
import Tozaro

CardTable {
    id: table

    property alias picksX: picks.x
    readonly property int cellWidth: 744 / ranks.length
    readonly property int cellHeight: 94
    readonly property int cellsX: boardX + boardWidth - 6 - ranks.length * cellWidth
    readonly property int cellsY: boardY + 50

    rankLabels: ranks.map(rank => "L" + rank)

    Repeater {
        model: Theme.suits

        GridLineBet {
            required property int index
            required property string modelData

            objectName: "row" + index
            x: table.boardX + 8
            y: table.cellsY + index * table.cellHeight
            width: table.cellsX - x - 3
            height: table.cellHeight - 3
            suit: modelData
            accent: table.accent
            chipValues: table.chipValues
        }
    }
    Repeater {
        model: table.ranks

        GridLineBet {
            required property int index
            required property string modelData

            objectName: "col" + index
            x: table.cellsX + index * table.cellWidth
            y: table.boardY + 7
            width: table.cellWidth - 3
            height: 40
            rank: modelData
            accent: table.accent
            chipValues: table.chipValues
        }
    }
    Repeater {
        model: 4 * table.ranks.length

        GridCard {
            required property int index

            objectName: "bet" + index
            x: table.cellsX + index % table.ranks.length * table.cellWidth
            y: table.cellsY + Math.floor(index / table.ranks.length) * table.cellHeight
            width: table.cellWidth - 3
            height: table.cellHeight - 3
            ranks: table.ranks
            chipValues: table.chipValues
        }
    }
    Row {
        id: picks

        x: table.boardX + 108
        y: table.cellsY + 4 * table.cellHeight + 3
        spacing: 6

        Caption {
            width: 130
            height: 42
            font.pixelSize: Theme.smallSize
            text: "RANDOM PICK"
        }
        Repeater {
            model: 4

            GoldButton {
                required property int index

                objectName: table.prefix + "_rand" + (index + 1)
                width: 96
                height: 42
                tint: Theme.amber
                textSize: Theme.figureSize
                captionName: "txt"
            }
        }
    }
    MessageBanner {
        objectName: table.prefix + "_msg"
        x: table.boardX + (table.boardWidth - width) / 2
        y: Theme.playTop + 24
        docked: table.covered

        // Dims the recent results behind the ribbon.
        RoundedRectangle {
            x: (parent.width - width) / 2
            y: -15
            z: -1
            width: table.boardWidth - 6
            height: 84
            visible: !table.covered
            radius: 9
            color: Theme.shade
        }
    }
}
