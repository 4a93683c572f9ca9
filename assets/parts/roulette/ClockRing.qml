// A ring round x and y, of which the part `remaining` (0 to 1) is lit, ending at the top.
import QtQuick
import QtQuick.Shapes
import Tozaro.Scene

Clip {
    id: ring

    required property real radius
    required property color color
    required property real remaining

    RoundedRectangle {
        anchors.centerIn: parent
        width: 2 * ring.radius + 4
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Qt.darker(ring.color, 5)
        border.width: 4
    }
    Shape {
        id: arc

        anchors.centerIn: parent
        width: 2 * ring.radius + 6
        height: width
        antialiasing: true

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.color
            strokeWidth: 4
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: -90
                sweepAngle: -360 * Math.max(0, ring.remaining)
            }
        }
    }
}
