// One ticket of the history list. Its `base` shows frame 2 while it is the selected one.
import QtQuick
import Tozaro
import Tozaro.Scene

TableRow {
    id: row

    readonly property var widths: table.columnWidths

    component Stamp: Column {
        id: stamp

        property string date
        property string time
        property string stem

        topPadding: 5

        TableCell {
            objectName: stamp.stem + "_time"
            width: stamp.width
            height: 21
            font.pixelSize: Theme.stampTimeSize
            FittedText.text: stamp.time
        }
        TableCell {
            objectName: stamp.stem + "_date"
            width: stamp.width
            height: 18
            color: Theme.muted
            font.pixelSize: Theme.stampDateSize
            FittedText.text: stamp.date
        }
    }

    objectName: "item_info_history"

    Clip {
        id: base

        objectName: "base"
        frames: 2
        frame: row.table.selected === row.place ? 2 : 1

        Rectangle {
            width: row.width
            height: row.height
            visible: base.frame === 2
            radius: 4
            color: Theme.rowMark
            border.color: Theme.gold
            border.width: 2

            Rectangle {
                width: 7
                height: row.height
                radius: 3
                color: Theme.goldLight
            }
        }
    }
    Row {
        TableCell {
            objectName: "txt_ticket_id"
            width: row.widths[0]
            leftPadding: 12
            font.bold: true
            FittedText.text: row.entry.txt_ticket_id ?? ""
        }
        TableCell {
            objectName: "txt_game_id"
            width: row.widths[1]
            color: Theme.muted
            FittedText.text: row.entry.txt_game_id ?? ""
        }
        TableCell {
            objectName: "txt_start_point"
            width: row.widths[2]
            FittedText.text: row.entry.txt_start_point ?? ""
        }
        TableCell {
            objectName: "txt_played"
            width: row.widths[3]
            font.bold: true
            FittedText.text: row.entry.txt_played ?? ""
        }
        TableCell {
            objectName: "txt_won"
            width: row.widths[4]
            color: row.entry.won_marked ? Theme.gold : Theme.muted
            font.bold: row.entry.won_marked ?? false
            FittedText.text: row.entry.txt_won ?? ""
        }
        TableCell {
            objectName: "txt_end"
            width: row.widths[5]
            FittedText.text: row.entry.txt_end ?? ""
        }
        TableCell {
            objectName: "txt_end_point"
            width: row.widths[6]
            FittedText.text: row.entry.txt_end_point ?? ""
        }
        TableCell {
            id: status

            objectName: "txt_status"
            width: row.widths[7]
            leftPadding: 12
            rightPadding: 12
            color: Theme.statusColors[row.entry.status_look] ?? Theme.ivory
            font.bold: true
            FittedText.text: row.entry.txt_status ?? ""

            Well {
                x: 4
                y: 10
                z: -1
                width: status.width - 8
                height: 30
                radius: 15
                visible: status.text !== ""
                color: Theme.statusGround
                border.color: status.color
            }
        }
        TableCell {
            objectName: "txt_result"
            width: row.widths[8]
            color: Theme.goldLight
            font.bold: true
            FittedText.text: row.entry.txt_result ?? ""
        }
        Stamp {
            width: row.widths[9]
            stem: "txt_draw"
            date: row.entry.txt_draw_date ?? ""
            time: row.entry.txt_draw_time ?? ""
        }
        Stamp {
            width: row.widths[10]
            stem: "txt_ticket"
            date: row.entry.txt_ticket_date ?? ""
            time: row.entry.txt_ticket_time ?? ""
        }
    }
}
