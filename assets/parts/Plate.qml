// A lacquered plate in a bevelled gold frame; children lie on top of it.
// Use: Plate { width: 300; height: 120; tint: Theme.felt }. `trimColor`, `trimWidth` and `radius` shape it.
import QtQuick
import Tozaro.Scene
import Tozaro

RoundedRectangle {
    id: plate

    property color tint: Theme.plate
    property color footTint: Qt.darker(tint, 2.2)
    property color trimColor: Theme.gold
    property int trimWidth: 3

    radius: Theme.radius
    border.color: Qt.darker(trimColor, 2)
    border.width: trimWidth - 1
    gradient: Gradient {
        GradientStop { position: 0; color: plate.tint }
        GradientStop { position: 1; color: plate.footTint }
    }

    // The software renderer leaves a gradient's round corners jagged; this ring covers them.
    RoundedRectangle {
        x: 1
        y: 1
        width: plate.width - 2
        height: plate.height - 2
        radius: Math.max(0, plate.radius - 1)
        color: "transparent"
        border.color: plate.trimColor
        border.width: plate.trimWidth - 1
    }
    Rectangle {
        x: plate.radius
        y: 1
        width: plate.width - 2 * plate.radius
        height: plate.trimWidth - 1
        // The renderer cuts each opaque rectangle out of all that lies under it, at a price.
        color: "transparent"
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: plate.trimColor }
            GradientStop { position: 0.35; color: Qt.lighter(plate.trimColor, 1.6) }
            GradientStop { position: 1; color: plate.trimColor }
        }
    }
}
