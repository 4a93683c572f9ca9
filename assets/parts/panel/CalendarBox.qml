// The pop-up of a date picker: a month grid with Close and Apply.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: box

    component Print: Label {
        color: Theme.calendarInk
        font.pixelSize: Theme.calendarSize
    }
    // A text field sized to its text, with the usual two pixels around the letters.
    component ButtonLabel: Print {
        padding: 2
        verticalAlignment: Text.AlignTop
        color: Theme.calendarLink
        font.bold: true
    }
    component Control: Clip {
        touchable: true
        handCursor: true
    }
    component Arrow: Control {
        id: arrow

        width: 20
        height: 20

        Picture {
            width: 20
            height: 20
            opacity: arrow.pressed ? 0.5 : 1
            source: Theme.art("panel/arrow")
        }
    }

    objectName: "c_holder"
    width: 170
    height: 215
    scale: 1.2
    transformOrigin: Item.TopLeft
    touchable: true

    // A soft shadow, 3 pixels to the lower right, from layers that add up to an opacity of 0.3.
    Repeater {
        model: 4

        RoundedRectangle {
            required property int index
            readonly property int spread: 3 - 2 * index

            x: 2.1 - spread
            y: x
            width: box.width + 2 * spread
            height: box.height + 2 * spread
            radius: 4
            color: Theme.calendarShadow
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.calendarGround
        border.color: Theme.calendarBorder
    }
    Item {
        objectName: "calendar1"
        x: 7
        y: 7

        Rectangle {
            y: 38
            width: 149
            height: 129
            border.color: Theme.calendarGrid
        }
        Item {
            objectName: "header"
            width: 154
            height: 38

            Print {
                objectName: "t"
                width: 147
                height: 18
                font.bold: true
            }
            // Letter by letter, so that each stands over its column in any font.
            Item {
                id: weekdays

                readonly property string text: "SMTWTFS"

                objectName: "w"
                x: 6
                y: 20
                width: 148
                height: 18

                Repeater {
                    model: 7

                    Print {
                        required property int index

                        x: 21 * index - 4
                        width: 20
                        height: 18
                        font.pixelSize: Theme.calendarWeekdaySize
                        text: weekdays.text[index]
                    }
                }
            }
            Arrow {
                objectName: "next"
                x: 128
            }
            Arrow {
                objectName: "prev"
                rotation: 180
            }
        }
        Repeater {
            model: 42

            Control {
                id: cell

                required property int index
                property int day
                property bool today
                property bool hitted
                property bool range

                objectName: "cell_" + index
                x: 2 + 21 * (index % 7)
                y: 40 + 21 * Math.floor(index / 7)
                width: 20
                height: 20
                enabled: day > 0

                Rectangle {
                    width: 20
                    height: 20
                    color: cell.hitted || (cell.hovered && cell.day > 0) ? Theme.calendarSelected : cell.range ? Theme.calendarRange : Theme.calendarDay
                    border.color: Theme.calendarToday
                    border.width: cell.today ? 1 : 0
                }
                Print {
                    width: 20
                    height: 20
                    text: cell.day > 0 ? cell.day : ""
                }
            }
        }
    }
    Control {
        id: close

        objectName: "close"
        x: 20
        y: 184
        width: closeLabel.width
        height: 23

        ButtonLabel {
            id: closeLabel

            font.underline: close.pressed
            text: "Close"
        }
    }
    Control {
        id: apply

        objectName: "apply"
        x: close.x + close.width + 17
        y: 184
        width: 80
        height: 23

        Rectangle {
            anchors.fill: parent
            color: apply.pressed ? Theme.calendarButtonPressed : Theme.calendarButton
            border.color: Theme.calendarButtonBorder
        }
        ButtonLabel {
            y: 1
            width: parent.width
            text: "Apply"
        }
    }
}
