// Durizi Duruza's countdown: minutes and seconds, in a border, `time_blink`, that flashes while it plays.
import QtQuick
import Tozaro
import Tozaro.Scene

CountdownPlate {
    component Figure: Label {
        height: 52
        font.pixelSize: Theme.clockSize
        font.bold: true
    }

    hasBar: false

    Row {
        anchors.centerIn: parent
        spacing: 6

        Figure { objectName: "tripple_min_txt" }
        Figure { objectName: "tripple_dot_txt"; y: -3; text: ":" }
        Figure { objectName: "tripple_sec_txt" }
    }
    Clip {
        id: blink

        objectName: "time_blink"
        anchors.fill: parent
        frames: 15

        Rectangle {
            anchors.fill: parent
            visible: blink.frame > 1 && blink.frame < 10
            radius: 10
            color: "#30ff3020"
            border.color: "#ff4a3a"
            border.width: 4
        }
    }
}
