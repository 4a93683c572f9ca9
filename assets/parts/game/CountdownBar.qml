// A bar that empties over any `period`: frame n shows n seconds gone. Or bind `remaining` (0 to 1).
// Use: CountdownBar { objectName: "greenColr"; color: Theme.green }; the game sets `period`.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: bar

    property real period: 60
    property real remaining: 1 - frame / period
    property color color: remaining * period > 20 ? Theme.green : remaining * period > 10 ? Theme.amber : Theme.red

    width: 176
    height: 7

    RoundedRectangle {
        anchors.fill: parent
        radius: 3
        color: Theme.barTrack
    }
    RoundedRectangle {
        width: Math.round(bar.width * Math.max(0, Math.min(1, bar.remaining)))
        height: bar.height
        radius: 3
        color: Qt.lighter(bar.color, 1.25)
    }
}
