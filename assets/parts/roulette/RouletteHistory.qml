// The last eight results side by side, each over its draw time.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Plate {
    id: panel

    objectName: "amr_his_panel"
    height: 76
    tint: "#4a2410"

    Caption {
        x: 6
        width: 74
        height: panel.height
        color: Theme.gold
        font.pixelSize: Theme.historyCaptionSize
        text: "LAST\nRESULTS"
    }
    Repeater {
        model: 8

        Well {
            id: slot

            required property int index

            x: 84 + 84 * index
            y: 8
            width: 79
            height: 60

            Label {
                objectName: "his_pos" + slot.index
                y: 1
                width: slot.width
                height: 40
                font.pixelSize: 34
                font.weight: Font.Black
            }
            FitLabel {
                objectName: "his_time" + slot.index
                x: 3
                y: 39
                width: slot.width - 6
                height: 18
                color: Theme.muted
                font.family: Theme.narrowFont
                font.pixelSize: Theme.historyTimeSize
            }
        }
    }
}
