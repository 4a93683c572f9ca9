// A position that takes chips. At frame 2 it holds its stake `amr_coin`, whose frame is the place
// of a chip in `chipValues`, `chipOffset` away from its middle.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: bet

    required property rect box
    required property var chipValues
    property int chipSize: 32
    property point chipOffset

    x: box.x
    y: box.y
    width: box.width
    height: box.height
    frames: 2
    touchable: true

    Repeater {
        model: bet.frame - 1

        Clip {
            id: coin

            objectName: "amr_coin"
            x: (bet.width - width) / 2 + bet.chipOffset.x
            y: (bet.height - height) / 2 + bet.chipOffset.y
            z: 1
            width: bet.chipSize
            height: width
            frames: bet.chipValues.length

            Rectangle {
                y: 2
                width: coin.width
                height: width
                radius: width / 2
                color: "#90000000"
            }
            ChipFace {
                width: coin.width
                value: bet.chipValues[coin.frame - 1]
                text: ""
            }
            // A long figure would be too small on the chip's inlay, so it gets a band of its own.
            Rectangle {
                anchors.centerIn: parent
                width: figure.width + 4
                height: 14
                radius: 5
                visible: figure.text.length > 2
                color: Theme.ivory
                border.color: Theme.goldDark
            }
            Label {
                id: figure

                objectName: "txt"
                anchors.centerIn: parent
                color: Theme.ink
                font.family: Theme.narrowFont
                font.pixelSize: text.length > 2 ? 12 : 14
                font.bold: true
            }
        }
    }
}
