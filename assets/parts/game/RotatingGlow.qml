// Rays of light that turn while the clip plays; they are made only while it shows.
// Use: RotatingGlow { objectName: "glow_rotation_mc"; width: 560; anchors.centerIn: wheel } under the wheel.
pragma ComponentBehavior: Bound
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

    // Not a Loader: Qt 6.4's cannot make a bound component.
    Repeater {
        model: glow.visible ? 1 : 0

        Picture {
            width: glow.width
            height: glow.height
            rotation: glow.frame
            source: Theme.art("rays")
        }
    }
}
