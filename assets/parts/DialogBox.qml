// A titled box in the middle of a Backdrop; children are placed in the box, below y = 90.
// Use: DialogBox { objectName: "window"; title: "Details"; boxWidth: 500; boxHeight: 400 }.
import QtQuick
import Tozaro

Backdrop {
    id: dialog

    property alias title: box.title
    property int boxWidth: 520
    property int boxHeight: 320
    default property alias content: inside.data

    OrnatePlate {
        id: box

        x: Math.round((dialog.width - width) / 2)
        y: Math.round((dialog.height - height) / 2)
        width: dialog.boxWidth
        height: dialog.boxHeight

        Item {
            id: inside

            anchors.fill: parent
        }
    }
}
