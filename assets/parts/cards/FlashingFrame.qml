// A frame of light that pulses while it plays, and shows nothing at frame 1.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: flash

    frames: 20

    RoundedRectangle {
        width: flash.width
        height: flash.height
        radius: 10
        opacity: Math.sin((flash.frame - 1) / flash.frames * Math.PI)
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 4
    }
}
