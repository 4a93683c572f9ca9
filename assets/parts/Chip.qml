// A chip of the selector: at frame 2 it is the chosen one, raised in a ring of light.
// Use: Chip { objectName: "chip_0"; value: 5 }.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: chip

    property alias value: face.value
    property string captionName: "value_txt"
    readonly property bool chosen: frame === 2

    width: 60
    height: 68
    frames: 2
    touchable: true

    Item {
        objectName: "mc_txt"

        Picture {
            anchors.centerIn: face
            width: chip.width + 40
            height: width
            visible: chip.chosen
            source: Theme.art("halo")
        }
        RoundedRectangle {
            anchors.centerIn: face
            anchors.verticalCenterOffset: chip.chosen ? 0 : 3
            width: face.width + (chip.chosen ? 8 : 0)
            height: width
            radius: width / 2
            color: chip.chosen ? Theme.goldLight : Qt.darker(face.color, 2.5)
        }
        ChipFace {
            id: face

            objectName: "mc"
            x: (chip.width - width) / 2
            y: chip.height - height - (chip.chosen ? 8 : chip.hovered ? 9 : 7)
            width: chip.width - (chip.chosen ? 2 : 10)
            captionName: chip.captionName
        }
    }
}
