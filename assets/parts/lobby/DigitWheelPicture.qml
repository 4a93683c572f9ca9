// A still picture of a digit wheel with one ring for each digit of `number`, outermost first.
// Use: DigitWheelPicture { diameter: 240; number: "42"; tints: [Theme.red, Theme.blue] }.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro.Scene
import Tozaro

WheelFrame {
    id: wheel

    property string number: "7"
    property var tints: [Theme.red]
    readonly property real ringWidth: (faceDiameter - hubDiameter) / 2 / number.length

    hubDiameter: Math.round(diameter * (number.length > 2 ? 0.26 : 0.34))
    hubContent: Label {
        anchors.fill: parent
        color: Theme.goldLight
        font.family: Theme.narrowFont
        font.pixelSize: wheel.hubDiameter * (0.72 - 0.1 * wheel.number.length)
        font.bold: true
        text: wheel.number
    }

    Repeater {
        model: wheel.number.length

        RoundedRectangle {
            id: ring

            required property int index

            x: index * wheel.ringWidth
            y: x
            width: wheel.faceDiameter - 2 * x
            height: width
            radius: width / 2
            color: wheel.tints[index]

            Picture {
                width: ring.width
                height: width
                source: Theme.art("lobby/ten_pockets")
            }
            Repeater {
                model: 10

                Label {
                    required property int index

                    x: ring.width / 2 - 20
                    width: 40
                    height: ring.height
                    topPadding: wheel.ringWidth * 0.54 - font.pixelSize * 0.58
                    verticalAlignment: Text.AlignTop
                    rotation: 36 * index
                    font.pixelSize: wheel.ringWidth * (0.42 + 0.1 * wheel.number.length)
                    font.bold: true
                    text: (Number(wheel.number[ring.index]) + index) % 10
                }
            }
        }
    }
}
