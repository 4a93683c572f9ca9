// Dodeve Duvura's wheel. Its hub shows an emblem at rest, a turning star in the spin, then the result.
import QtQuick
import Tozaro
import Tozaro.Scene

WheelFrame {
    id: wheel

    property color evenColor
    property color oddColor
    // The sector under the pointer is lit.
    property bool lit

    // Grows into place when it is played.
    component Reveal: Clip {
        anchors.fill: parent
        visible: false
        scale: 1 - 0.8 * Math.pow(1 - frame / frames, 2)
        frames: 10
        stops: [10]
    }

    diameter: 548
    hubDiameter: 200
    hubContent: [
        Picture {
            anchors.centerIn: parent
            width: 120
            height: 120
            visible: !spinning.visible && !drawn.visible
            source: Theme.art("numbers/star")
        },
        Clip {
            id: spinning

            objectName: "mono_center_bonus_anim"
            anchors.fill: parent
            visible: false
            frames: 90

            Picture {
                anchors.centerIn: parent
                width: 148
                height: 148
                rotation: -4 * spinning.frame
                source: Theme.art("burst")
            }
            Label {
                anchors.fill: parent
                font.family: Theme.narrowFont
                font.pixelSize: 28
                font.bold: true
                lineHeight: 0.9
                text: "BONUS\n?"
            }
        },
        Reveal {
            id: drawn

            objectName: "mono_center_result"

            Clip {
                objectName: "result"
                anchors.fill: parent

                Label {
                    objectName: "txt"
                    anchors.fill: parent
                    color: Theme.goldLight
                    style: Text.Raised
                    styleColor: Theme.well
                    font.pixelSize: 128
                    font.weight: Font.Black
                }
            }
        },
        Reveal {
            objectName: "mono_center_bonus_final"

            BonusBadge {
                objectName: "bonus"
                x: 126
                y: 112
                width: 96
                blankAtOne: true
            }
        }
    ]

    DigitRing {
        turningName: "mono_wheel"
        width: wheel.faceDiameter
        thickness: (width - wheel.hubDiameter) / 2 + 8
        digitRadius: 174
        digitSize: 84
        digits: [4, 5, 6, 7, 8, 9, 0, 1, 2, 3]
        firstColor: wheel.evenColor
        secondColor: wheel.oddColor
    }
    Picture {
        x: (wheel.faceDiameter - width) / 2
        width: Math.round(height * 0.8)
        height: wheel.faceDiameter / 2
        visible: wheel.lit
        source: Theme.art("numbers/sector_light")
    }
}
