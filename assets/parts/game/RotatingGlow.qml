// Rays of light that turn while the clip plays.
// Use: RotatingGlow { objectName: "glow_rotation_mc"; width: 560; anchors.centerIn: wheel } under the wheel.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: glow

    width: 480
    height: width
    // The rays are round and turn inside it, so it cuts none of them; but what is drawn again as
    // they turn is then its square, and not the larger box around their turned one.
    clip: true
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
