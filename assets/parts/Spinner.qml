// A ring of lamps that chase each other while the clip plays; hidden, it draws nothing.
// Use: Spinner { objectName: "loader_mc" }, or bind `step` to the frame of a clip of 24 frames.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: spinner

    property int step: frame

    width: 40
    height: 40
    frames: 24

    Picture {
        width: spinner.width
        height: spinner.height
        rotation: spinner.visible ? 30 * Math.floor(spinner.step / 2) : 0
        source: Theme.art("spinner")
    }
}
