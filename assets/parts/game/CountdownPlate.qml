// The countdown for GameTable's slot: a figure named `textName` over a bar; frame n = n seconds gone.
// The game sets `period`. With `hasBar: false`, put bars of your own at x: 12; y: 39, or none.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: plate

    property alias textName: figure.objectName
    property alias text: figure.text
    property alias textColor: figure.color
    property alias period: bar.period
    property alias hasBar: bar.visible
    property int figureHeight: 38

    width: 200
    height: 52

    Plate {
        anchors.fill: parent
        radius: 10
        tint: Theme.well
        footTint: Theme.plateDark
    }
    FitLabel {
        id: figure

        objectName: "timer_txt"
        x: 12
        y: 2
        width: plate.width - 24
        height: plate.figureHeight
        color: Theme.goldLight
        fontSizeMode: Text.HorizontalFit
        font.pixelSize: Theme.countdownSize
        font.bold: true
    }
    CountdownBar {
        id: bar

        x: 12
        y: 39
        width: plate.width - 24
        remaining: 1 - plate.frame / period
    }
}
