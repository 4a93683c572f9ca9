// The ring printed on the cloth where a chip will lie, with its caption `txt_play`.
import QtQuick
import Tozaro

Picture {
    id: spot

    height: width
    source: Theme.art("cards/spot")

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
