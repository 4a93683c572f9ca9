// Coins that fly from this item's origin to `target`: empty at frame 1; played from frame 2, it ends there.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: flight

    property point target

    frames: 48
    stops: [1]

    Repeater {
        model: flight.frame > 1 ? 14 : 0

        Picture {
            required property int index
            readonly property real way: (flight.frame - 2 - 2 * index) / 20
            readonly property real swerve: (index * 0.618 % 1 - 0.5) * 260 * Math.sin(Math.PI * way)

            x: (flight.target.x - flight.x) * way + swerve - width / 2
            y: (flight.target.y - flight.y) * way * way - height / 2
            width: 36
            height: 36
            visible: way > 0 && way < 1
            source: Theme.art("coin")
        }
    }
}
