// The RESULT tab: a day, and the list of its draws.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: view

    property color accent

    QueryCard {
        accent: view.accent
        title: "Draw Results"
        note: "Touch the calendar to choose a day, then VIEW to list its draws."
    }
    DateRangePicker {
        id: picker

        objectName: "rsltCalendar"
        x: 98
        y: 124
    }
    DateReadout {
        picker: picker
        width: 156
        caption: "DAY"
        name: "select_date"
    }
    PanelButton {
        objectName: "btn_view"
        x: 98
        y: 190
        width: 204
        height: 48
        text: "VIEW"
    }
    RowTable {
        id: results

        x: 412
        width: view.width - x
        height: view.height
        pitch: 53
        headings: ["DRAW TIME", "RESULT"]
        columnWidths: [435, 435]
        row: TableRow {
            id: row

            objectName: "item_result_mono"
            table: results

            TableCell {
                objectName: "draw_time"
                width: 435
                height: 53
                font.pixelSize: Theme.figureSize
                FittedText.text: row.entry.draw_time ?? ""
            }
            Rectangle {
                id: badge

                readonly property bool hasBonus: result.text.includes(" - ")

                x: 572
                y: 7
                width: 160
                height: 38
                radius: 19
                color: hasBonus ? Theme.gold : Qt.darker(view.accent, 1.9)
                border.color: hasBonus ? Theme.goldLight : Theme.goldDark
                border.width: 2

                TableCell {
                    id: result

                    objectName: "draw_result"
                    width: badge.width
                    height: badge.height
                    color: badge.hasBonus ? Theme.ink : Theme.ivory
                    font.pixelSize: Theme.figureSize
                    font.bold: true
                    FittedText.text: row.entry.draw_result ?? ""
                }
            }
        }
    }
}
