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
                captionName: "txt"
                text: ""
            }
        }
    }
}
