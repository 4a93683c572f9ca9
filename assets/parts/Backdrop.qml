// Dims the whole stage and keeps every press from what lies under it.
// Use: Backdrop { visible: box.visible } just before the box, at the stage's origin.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    width: Theme.stageWidth
    height: Theme.stageHeight
    touchable: true

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }
}
