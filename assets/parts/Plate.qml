// A lacquered plate in a bevelled gold frame; children lie on top of it.
// Use: Plate { width: 300; height: 120; tint: Theme.felt }. `trimWidth` and `radius` shape the frame.
import QtQuick
import Tozaro

Rectangle {
    id: plate

    property color tint: Theme.plate
    property color footTint: Qt.darker(tint, 2.2)
    property real trimWidth: 2

    radius: Theme.radius
    gradient: Theme.trim

    Rectangle {
        x: plate.trimWidth
        y: plate.trimWidth
        width: plate.width - 2 * plate.trimWidth
        height: plate.height - 2 * plate.trimWidth
        radius: Math.max(0, plate.radius - plate.trimWidth)
        gradient: Gradient {
            GradientStop { position: 0; color: plate.tint }
            GradientStop { position: 1; color: plate.footTint }
        }
    }
}
