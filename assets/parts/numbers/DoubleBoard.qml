// Ziviza Veduve's board: each Bahar cell ends the row of its tens digit, each Andar cell the column of
// its units digit.
import QtQuick
import Tozaro

Plate {
    id: board

    // What a stake of 1 wins, by the field of the cells' stakes.
    property var pays: ({})

    width: 812
    height: 576
    color: Theme.well
    gradient: null

    HundredGrid {
        id: grid

        objectName: "double_window"
        x: 10
        y: 8
        prefix: "double"
        selectorSize: 44
        cellWidth: 59
        cellHeight: 45
        tint: Qt.darker(Theme.doubleAccent, 1.2)
        face: MarkedFace { labelSize: 25; stakeSize: 19 }
    }
    Caption {
        x: 2
        y: 12
        width: 58
        height: 36
        color: Theme.gold
        text: "PAYS\n" + (board.pays.doublebet ?? "") + "×"
    }
    CellBlock {
        id: andar

        x: grid.x + grid.selectorSize
        y: grid.y + grid.height + 10
        stem: "Asingle_"
        cellWidth: grid.cellWidth
        cellHeight: 54
        color: Theme.green
        face: MarkedFace { labelSize: 32; stakeSize: 19 }
    }
    Caption {
        x: 6
        y: andar.y
        width: 48
        height: andar.height
        color: Theme.gold
        text: "ANDAR\nUNITS\n" + (board.pays.andarbet ?? "") + "×"
    }
    CellBlock {
        id: bahar

        x: grid.x + grid.width + 10
        y: grid.y + grid.selectorSize
        stem: "Bsingle_"
        columns: 1
        rows: 10
        cellWidth: 68
        cellHeight: grid.cellHeight
        color: Theme.red
        face: MarkedFace { labelSize: 30; stakeSize: 19 }
    }
    Caption {
        x: bahar.x
        y: 12
        width: bahar.width
        height: 36
        color: Theme.gold
        text: "BAHAR\nTENS " + (board.pays.baharbet ?? "") + "×"
    }
    PickButtons {
        x: 738
        y: 14
        stem: "doublRand_"
        columns: 1
        spacing: 8
        buttonWidth: 60
        buttonHeight: 66
    }
}
