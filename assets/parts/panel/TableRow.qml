// One row of a RowTable; `entry` holds the texts of its cells, by their names.
// Use: row: TableRow { table: results; TableCell { FittedText.text: entry.time ?? "" } }.
import QtQuick
import Tozaro

Rectangle {
    id: row

    required property int index
    required property RowTable table
    // Of the entries from the first in view on, the one that falls to this slot.
    readonly property int place: index + table.slotCount * Math.ceil((table.firstInView - index) / table.slotCount)
    readonly property var entry: table.rows[place] ?? ({})

    y: place * table.pitch
    width: table.rowWidth
    height: table.pitch
    visible: place < table.count
    color: place % 2 ? Theme.rowStripe : Theme.well

    Rectangle {
        y: row.height - 1
        width: row.width
        height: 1
        color: Theme.rowRule
    }
}
