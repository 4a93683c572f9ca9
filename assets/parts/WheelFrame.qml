// Dresses a wheel of any `diameter`: shadow, lamp rim, pointer at 12 o'clock and, over all, a hub.
// Children lie under the rim, in a square of `faceDiameter`; `hubContent` lies on the hub (0: no hub).
import QtQuick
import Tozaro

Item {
    id: wheel

    property int diameter: 400
    readonly property int faceDiameter: 2 * Math.ceil(diameter * 0.43)
    property int hubDiameter: Math.round(diameter * 0.26)
    property int pointerWidth: Math.round(Math.max(22, diameter * 0.095))
    property alias hubContent: hub.data
    default property alias content: face.data

    width: diameter
    height: diameter

    Picture {
        x: Math.round((wheel.diameter - width) / 2)
        y: x + Math.round(wheel.diameter * 0.02)
        width: Math.round(wheel.diameter * 1.12)
        height: width
        source: Theme.art("shadow")
    }
    Item {
        id: face

        x: (wheel.diameter - width) / 2
        y: x
        width: wheel.faceDiameter
        height: width
    }
    Picture {
        width: wheel.diameter
        height: width
        source: Theme.art("wheel/rim")
    }
    Picture {
        id: hub

        x: Math.round((wheel.diameter - width) / 2)
        y: x
        width: wheel.hubDiameter
        height: width
        visible: width > 0
        source: Theme.art("wheel/hub")
    }
    Picture {
        x: Math.round((wheel.diameter - width) / 2)
        y: Math.round(wheel.diameter * 0.1 - height * 0.93)
        width: wheel.pointerWidth
        height: Math.round(width * 1.5)
        visible: width > 0
        source: Theme.art("wheel/pointer")
    }
}
