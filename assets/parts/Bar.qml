// A lacquered band across the stage with a gold edge below it, or above it when `edgeOnTop`.
// Use: Bar { height: 56; tint: Theme.plate }.
import QtQuick
import Tozaro.Scene
import Tozaro

RoundedRectangle {
    id: bar

    property color tint: Theme.plate
    property bool edgeOnTop: false

    width: Theme.stageWidth
    gradient: Gradient {
        GradientStop { position: 0; color: bar.tint }
        GradientStop { position: 1; color: Theme.plateDark }
    }

    Rectangle {
        y: bar.edgeOnTop ? 0 : bar.height - height
        width: bar.width
        height: 3
        gradient: Theme.trim
    }
}
