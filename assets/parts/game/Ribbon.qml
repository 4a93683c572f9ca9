// The ground of a passing message: hidden at frame 1; played from frame 2, it fades out and stops at 1.
// MessageBanner and MessageClip are built on it. It lies low in the play area and takes no presses.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: ribbon

    property color tint: Theme.lacquer

    x: (Theme.stageWidth - width) / 2
    y: Theme.playBottom - height - 12
    width: 620
    height: 60
    visible: frame > 1
    opacity: Math.min(1, (frames + 1 - frame) / 6)
    frames: 66
    stops: [1]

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
