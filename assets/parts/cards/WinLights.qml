// What lights up behind the wheel at a win. It has no size: centre it on the wheel.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: lights

    property bool hasGround: true

    Repeater {
        model: lights.hasGround ? 1 : 0

        Clip {
            objectName: "winbg_mc"
            visible: false

            Picture {
                x: -width / 2
                y: -height / 2
                width: 900
                height: width
                source: Theme.art("halo")
            }
        }
    }
    RotatingGlow {
        objectName: "glow_rotation_mc"
        anchors.centerIn: parent
        width: 760
    }
    Sparkles {
        objectName: "anim01_mc"
        x: -226
        y: -248
    }
    Sparkles {
        objectName: "anim02_mc"
        x: 226
        y: -248
        transform: Scale { xScale: -1 }
    }
}
