// A rank in letters: frame n shows the n-th of `ranks`.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: picture

    property var ranks: []
    property alias color: letters.color

    visible: false

    Label {
        id: letters

        width: picture.width
        height: picture.height
        font.family: Theme.narrowFont
        font.pixelSize: picture.height
        font.bold: true
        text: picture.ranks[picture.frame - 1]
    }
}
