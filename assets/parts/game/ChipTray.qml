// The row of up to nine chips with the REMOVE toggle, `remove_btn`, at its end (frame 2: lit).
// The chips are named chip_0, chip_1, ..., or with a `stem`, that stem and the chip's value.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Item {
    id: tray

    property var values: []
    property string stem
    property string captionName
    property alias live: remove.lit

    width: 640
    height: 68

    Well {
        y: 3
        width: 556
        height: 65
        radius: 32
        color: Theme.hollow
    }
    Row {
        x: (556 - width) / 2
        spacing: Math.min(24, Math.floor(540 / Math.max(1, tray.values.length)) - 60)

        Repeater {
            model: tray.values

            Chip {
                required property int index
                required property int modelData

                objectName: tray.stem === "" ? "chip_" + index : tray.stem + modelData
                value: modelData
                captionName: tray.captionName
            }
        }
    }
    GoldButton {
        id: remove

        objectName: "remove_btn"
        x: 562
        y: 5
        width: 84
        height: 60
        tint: frame === 2 ? Theme.red : Qt.lighter(Theme.plate, 1.5)
        textSize: Theme.removeToggleSize
        text: frame === 2 ? "REMOVE\nON" : "REMOVE\nOFF"
    }
}
