// A gold-trimmed button: frame 1 is off, frame 2 on; `lit: true` keeps it on whatever its frame.
// Use: GoldButton { objectName: "bet_btn"; text: "BET"; tint: Theme.green; captionName: "lbl_txt" }.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: button

    property bool lit: frame === 2
    property color tint: Theme.red
    property alias text: caption.text
    property alias captionName: caption.objectName
    property int textSize: Theme.bodySize
    readonly property bool sunk: lit && pressed

    width: 120
    height: 44
    frames: 2
    touchable: true

    Plate {
        y: button.sunk ? 2 : 0
        width: button.width
        height: button.height - y
        trimColor: button.lit ? Theme.gold : Theme.dullTrim
        tint: !button.lit ? Theme.buttonOffTint : button.sunk ? Qt.darker(button.tint, 2.4)
                                                    : Qt.lighter(button.tint, button.hovered ? 1.25 : 1)
        footTint: button.lit ? Qt.darker(button.tint, button.sunk ? 1.3 : 2.1) : Theme.buttonOffFoot

        RoundedRectangle {
            x: 4
            y: 4
            width: button.width - 8
            height: button.height / 2 - 4
            radius: Theme.radius - 3
            visible: button.lit && !button.sunk
            color: Theme.buttonSheen
        }
        FitLabel {
            id: caption

            x: 6
            y: 2
            width: button.width - 12
            height: button.height - 4
            color: button.lit ? Theme.ivory : Theme.dim
            style: Text.Raised
            styleColor: Theme.captionShadow
            font.family: Theme.narrowFont
            font.pixelSize: button.textSize
            font.bold: true
        }
    }
}
