// The round red button with a cross.
// Use: CloseButton { objectName: "close_btn"; x: 1314; y: 6 }.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: button

    width: 44
    height: 44
    touchable: true

    Picture {
        x: 2
        y: 2
        width: button.width - 4
        height: button.height - 4
        scale: button.pressed ? 0.88 : button.hovered ? 1.08 : 1
        source: Theme.art("close")
    }
}
