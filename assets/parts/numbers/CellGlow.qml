// The light on an empty cell: `rollover_mc` swells as the pointer comes, `rollout_mc` fades behind it.
// Both rest, unseen, on frame 20.
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    component Light: Clip {
        anchors.fill: parent
        frame: 20
        frames: 20
        stops: [20]

        Rectangle {
            anchors.fill: parent
            radius: 5
            color: "#50fff0b8"
            border.color: Theme.goldLight
            border.width: 2
        }
    }

    Light {
        objectName: "rollover_mc"
        opacity: Math.min(1, frame / 3, (20 - frame) / 8)
    }
    Light {
        objectName: "rollout_mc"
        opacity: (20 - frame) / 30
    }
}
