// A named figure in a Well; the figure shrinks to fit and carries the objectName `name`.
// Use: Readout { width: 190; caption: "BALANCE"; name: "balance_txt" }. `stacked` puts the caption on top.
import QtQuick
import Tozaro

Well {
    id: readout

    property alias caption: title.text
    property alias name: figure.objectName
    property alias text: figure.text
    property alias textColor: figure.color
    property int textSize: stacked ? Theme.compactReadoutSize : Theme.figureSize
    property bool stacked: false

    height: stacked ? 42 : 38

    Caption {
        id: title

        x: readout.stacked ? (readout.width - width) / 2 : 10
        y: readout.stacked ? 2 : 0
        height: readout.stacked ? 14 : readout.height
    }
    FitLabel {
        id: figure

        x: readout.stacked ? 6 : title.width + 16
        y: readout.stacked ? 15 : 0
        width: readout.width - x - (readout.stacked ? 6 : 10)
        height: readout.height - y
        horizontalAlignment: readout.stacked ? Text.AlignHCenter : Text.AlignRight
        font.family: Theme.narrowFont
        font.pixelSize: readout.textSize
        font.bold: true
    }
}
