// The lacquer or felt that fills the stage, with a faint lattice and a vignette.
// Use: Ground { color: Qt.darker(Theme.card12Accent, 2) } as a screen's first child.
import QtQuick
import Tozaro.Scene
import Tozaro

RoundedRectangle {
    width: Theme.stageWidth
    height: Theme.stageHeight
    color: Theme.lacquer

    Picture {
        width: Theme.stageWidth
        height: Theme.stageHeight
        source: Theme.art("vignette")
    }
}
