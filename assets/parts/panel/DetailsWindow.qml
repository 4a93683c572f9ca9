// The stakes and wins of one ticket, over the history list.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: window

    property color accent

    width: 660
    touchable: true

    WhileShown {
        Plate {
            width: window.width
            height: window.height
            radius: 14
            trimWidth: 4
            tint: Qt.darker(window.accent, 1.7)

            Rectangle {
                x: -14
                y: 4
                z: -1
                width: window.width + 28
                height: window.height - 6
                radius: 20
                color: Theme.shade
            }
            Heading {
                x: 22
                y: 10
                width: 220
                height: 44
                horizontalAlignment: Text.AlignLeft
                text: "Bet Details"
            }
        }
    }
    Readout {
        x: window.width - width - 70
        y: 14
        width: 280
        textSize: Theme.compactReadoutSize
        caption: "TICKET ID"
        name: "ticket_txt"
    }
    CloseButton {
        objectName: "close_btn"
        x: window.width - 58
        y: 11
    }
    RowTable {
        id: stakes

        x: 16
        y: 62
        width: window.width - 32
        height: window.height - y - 16
        headings: ["POSITION", "PLAYED", "WON"]
        columnWidths: [250, 170, 170]
        row: TableRow {
            id: row

            objectName: "item_info_details"
            table: stakes

            Rectangle {
                width: row.width
                height: row.height
                visible: won.text !== ""
                radius: 4
                color: Theme.rowMark
                border.color: Theme.gold

                Picture {
                    x: 12
                    y: 10
                    width: 30
                    height: 30
                    source: Theme.art("coin")
                }
            }
            Row {
                TableCell {
                    objectName: "txt_bet_position"
                    width: stakes.columnWidths[0]
                    font.pixelSize: Theme.detailsSize
                    font.bold: true
                    FittedText.text: row.entry.txt_bet_position ?? ""
                }
                TableCell {
                    objectName: "txt_play"
                    width: stakes.columnWidths[1]
                    font.pixelSize: Theme.detailsSize
                    FittedText.text: row.entry.txt_play ?? ""
                }
                TableCell {
                    id: won

                    objectName: "txt_won"
                    width: stakes.columnWidths[2]
                    color: Theme.goldLight
                    font.pixelSize: Theme.figureSize
                    font.bold: true
                    FittedText.text: row.entry.txt_won ?? ""
                }
            }
        }
    }
}
