// A switch with its caption beside it, all one touch area: frame 1 is off, frame 2 on.
// Use: ToggleSwitch { objectName: "print_btn"; text: "PRINT" }. `checked: frame === 1` reverses it.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: toggle

    property bool checked: frame === 2
    // While it takes no touches it is drawn without colour, but still tells on from off.
    property bool live: true
    readonly property bool glowing: checked && live
    property alias text: caption.text
    property int textSize: Theme.smallSize

    width: 150
    height: Theme.touchSize
    frames: 2
    touchable: true

    Plate {
        y: (toggle.height - height) / 2
        width: 46
        height: 26
        radius: 13
        trimColor: toggle.glowing ? Theme.gold : Theme.dullTrim
        tint: toggle.glowing ? Qt.darker(Theme.green, 1.6) : Theme.well
        footTint: toggle.glowing ? Theme.green : Theme.plate

        RoundedRectangle {
            x: toggle.checked ? 24 : 4
            y: 4
            width: 18
            height: 18
            radius: 9
            color: toggle.glowing ? Theme.goldLight : Theme.dim

            Picture {
                x: 1
                y: 1
                width: 16
                height: 16
                visible: toggle.checked
                source: Theme.art("tick")
            }
        }
    }
    FitLabel {
        id: caption

        x: 54
        width: toggle.width - x
        height: toggle.height
        horizontalAlignment: Text.AlignLeft
        color: !toggle.live ? Theme.dim : toggle.checked || toggle.hovered ? Theme.ivory : Theme.muted
        font.family: Theme.narrowFont
        font.pixelSize: toggle.textSize
        font.bold: true
    }
}
