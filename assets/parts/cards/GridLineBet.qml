// A row or a column of the grid layout. Its chip shows no figure, and the sign makes room for it.
import QtQuick
import Tozaro

LinePlate {
    id: line

    property alias chipValues: chip.chipValues
    readonly property bool isRow: suit !== ""
    readonly property int shift: !chip.visible ? 0 : isRow ? 15 : width > 100 ? 18 : 9

    signAt: isRow ? Qt.point(width / 2, height / 2 - shift) : Qt.point(width / 2 - shift, height / 2)
    signSize: isRow ? Theme.rowSignSize : width > 100 ? Theme.columnSignSize : Theme.narrowColumnSignSize

    StakeChip {
        id: chip

        x: line.isRow ? (line.width - width) / 2 : line.width / 2 + 5
        y: line.isRow ? line.height / 2 + 8 : (line.height - height) / 2
        width: line.isRow || line.width > 100 ? 30 : 18
        captionName: ""
        stakeFrame: line.frame
    }
}
