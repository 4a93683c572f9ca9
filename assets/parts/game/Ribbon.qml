// The ground of a passing message: hidden at frame 1; played from frame 2, it fades out and stops at 1.
// MessageBanner and MessageClip are built on it. It lies low in the play area and takes no presses.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: ribbon

    property color tint: Theme.lacquer
    property bool docked: (parent as GameTable)?.covered ?? false

    x: (Theme.stageWidth - width) / 2
    y: Theme.playBottom - height - 12
    width: 620
    height: 60
    visible: frame > 1
    opacity: Math.min(1, (frames + 1 - frame) / 6)
    frames: 66
    stops: [1]
    // Under the info panel nobody would see it, so it lies on the bottom bar's message line instead.
    states: State {
        when: ribbon.docked

        PropertyChanges {
            ribbon.x: 494
            ribbon.y: Theme.playBottom
            ribbon.width: 620
            ribbon.scale: 0.74
        }
    }

    Picture {
        width: ribbon.width
        height: ribbon.height
        source: Theme.art("ribbon")
    }
    Plate {
        x: 34
        width: ribbon.width - 68
        height: ribbon.height - 8
        tint: ribbon.tint
    }
}
