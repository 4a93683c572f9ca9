// The calendar icon of a date picker. Its CalendarBox is placed beside it, in the same parent.
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    width: 42
    height: 42

    Label {
        objectName: "startField"
        x: 2
        y: 2
        width: 67
        height: 20
        visible: false
        horizontalAlignment: Text.AlignLeft
        color: Theme.calendarInk
        font.pixelSize: Theme.calendarSize
        text: "Select Date"
    }
    Clip {
        id: icon

        objectName: "icon"
        width: 42
        height: 42
        touchable: true
        handCursor: true

        Picture {
            width: 42
            height: 42
            scale: icon.pressed ? 0.9 : 1
            source: Theme.art("panel/DateField_IconImage")
        }
    }
}
