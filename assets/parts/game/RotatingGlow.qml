// Rays of light that turn while the clip plays.
// Use: RotatingGlow { objectName: "glow_rotation_mc"; width: 560; anchors.centerIn: wheel } under the wheel.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: glow

    width: 480
    height: width
    visible: false
    // The rays repeat every 20 degrees.
    frames: 20

    Picture {
        width: glow.width
        height: glow.height
        rotation: glow.frame
        source: Theme.art("rays")
    }
}
