// Dodeve Duvura's last ten draws, the newest first. A box shows digit d at frame d + 1; 11 is empty.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Plate {
    id: strip

    property color evenColor
    property color oddColor

    objectName: "mono_hist_pannel"
    width: 760
    height: 96
    radius: 12

    component Figure: Label {
        anchors.fill: parent
        font.pixelSize: 32
        font.bold: true
    }

    Caption {
        x: 6
        width: 58
        height: strip.height
        font.pixelSize: Theme.historyCaptionSize
        font.letterSpacing: 0
        text: "LAST\nDRAWS"
    }
    Clip {
        objectName: "mono_his_high"
        x: 66
        y: 7
        width: 68
        height: 82
        visible: false
        opacity: 0.6 + 0.4 * Math.cos(frame * Math.PI / 7.5)
        frames: 45
        stops: [45]

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "#38ffd75e"
            border.color: Theme.gold
        }
    }
    Repeater {
        model: 10

        Clip {
            id: box

            required property int index

            objectName: "history_box_" + index
            x: 66 + 68 * index
            y: 7
            width: 68
            height: 82
            frames: 11

            Rectangle {
                x: 8
                y: 8
                width: 52
                height: 52
                radius: 26
                color: box.frame === 11 ? Theme.well : box.frame % 2 ? strip.evenColor : strip.oddColor
                border.color: box.frame === 11 ? Theme.hairline : Theme.gold
                border.width: 2

                Figure { objectName: "number_txt" }
                Figure {
                    objectName: "bonusnumber_txt"
                    color: Theme.goldLight
                }
            }
            BonusBadge {
                objectName: "bns"
                x: 41
                y: -5
                width: 34
                blankAtOne: true
            }
            FitLabel {
                objectName: "time_txt"
                x: 2
                y: 61
                width: 64
                height: 19
                color: Theme.muted
                font.family: Theme.narrowFont
                font.pixelSize: Theme.smallSize
            }
        }
    }
}
