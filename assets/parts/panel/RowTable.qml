// Column headings over a scrolling list, `Item_List`. Only the rows in view exist: each `row`,
// a TableRow, moves on to another entry when it leaves the view.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Well {
    id: table

    property var headings: []
    property var columnWidths: []
    property int pitch: 50
    property alias row: slots.delegate

    readonly property int headHeight: 32
    readonly property alias rows: list.rows
    readonly property alias count: list.count
    readonly property alias selected: list.selected
    readonly property real rowWidth: pane.viewWidth
    readonly property int slotCount: Math.ceil(Math.max(0, pane.height) / pitch) + 1
    readonly property int firstInView: Math.max(0, Math.floor(pane.contentY / pitch))

    border.color: Theme.goldDark

    WhileShown {
        Rectangle {
            x: 1
            y: 1
            width: table.width - 2
            height: table.headHeight - 1
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.headingTop }
                GradientStop { position: 0.92; color: Theme.headingFoot }
                GradientStop { position: 1; color: Theme.gold }
            }

            Row {
                Repeater {
                    model: table.headings.length

                    Caption {
                        required property int index

                        width: table.columnWidths[index]
                        height: table.headHeight - 3
                        color: Theme.goldLight
                        font.pixelSize: Theme.smallSize
                        text: table.headings[index]
                    }
                }
            }
        }
    }
    ScrollPane {
        id: pane

        x: 1
        y: table.headHeight
        width: table.width - 2
        height: table.height - y - 2
        contentHeight: list.height

        Clip {
            id: list

            property var rows: []
            property int selected: -1
            readonly property int count: rows.length
            readonly property int pitch: table.pitch

            objectName: "Item_List"
            width: pane.viewWidth
            height: count * pitch

            Repeater {
                id: slots

                model: Math.min(list.count, table.slotCount)
            }
        }
    }
}
