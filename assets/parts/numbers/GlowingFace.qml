// Durizi Duruza's CellFace, which gets its CellGlow when the pointer first comes by.
import QtQuick
import Tozaro

CellFace {
    id: face

    Loader {
        width: face.width
        height: face.height
        visible: face.look === 1
        source: face.modelData.hasGlow ? "CellGlow.qml" : ""
    }
}
