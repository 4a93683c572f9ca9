// The ring printed on the cloth where a chip will lie, with its caption `txt_play`.
import QtQuick
import Tozaro

Rectangle {
    id: spot

    height: width
    radius: width / 2
    color: "#30000000"
    border.color: Theme.hairline
    border.width: 2

    Label {
        objectName: "txt_play"
        width: spot.width
        height: spot.height
        color: Theme.muted
        font.family: Theme.narrowFont
        font.pixelSize: Theme.smallSize
        text: "Play"
    }
}
