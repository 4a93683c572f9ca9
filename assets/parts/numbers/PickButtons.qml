// The random-pick buttons, named `stem` and their count, in a row or, with `columns: 1`, a column.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Grid {
    id: picks

    property string stem
    property var counts: [5, 10, 15, 20, 25, 50, 75]
    property int buttonWidth: 48
    property int buttonHeight: 38

    columns: 8
    spacing: 3
    verticalItemAlignment: Grid.AlignVCenter

    Caption {
        width: 60
        height: 32
        text: "RANDOM\nPICK"
    }
    Repeater {
        model: picks.counts

        GoldButton {
            required property int modelData

            objectName: picks.stem + modelData
            width: picks.buttonWidth
            height: picks.buttonHeight
            tint: Theme.blue
            textSize: picks.buttonWidth < 56 ? Theme.narrowPickSize : Theme.pickSize
            text: modelData
        }
    }
}
