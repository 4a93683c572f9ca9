// A note whose origin the game puts at the pointer. It stands clear of the finger and within the stage,
// and takes no presses. Children lie on its plate, of `plateWidth` x 54.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: tip

    property alias plateWidth: plate.width
    property alias tint: plate.tint
    default property alias content: plate.data
    // More than the height of any cell, so that the cell that is touched stays in view.
    readonly property int clearance: 58
    // Another tip shows at the same point, and this one stands next to it.
    property bool second: false
    readonly property int reach: clearance + (second ? plate.height + 2 : 0)

    visible: false

    Plate {
        id: plate

        objectName: "plate"
        x: Math.round(Math.max(4, Math.min(Theme.stageWidth - width - 4, tip.x - width / 2))) - tip.x
        y: Math.round(tip.y + (tip.y > height + tip.reach ? -height - tip.reach : tip.reach)) - tip.y
        height: 54
        tint: Theme.plate
    }
}
