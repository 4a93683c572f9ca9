// The countdown for GameTable's slot: a figure beside three rings that run out 20, 10 and 0 seconds
// before the draw. The game sets `period`; the centre lights up at its frame 2.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: clock

    property real period: 60
    // A ring of each colour.
    readonly property color green: "#2fd06b"
    readonly property color amber: "#ffa826"
    readonly property color red: "#f5384d"

    objectName: "timer_mc"
    width: 200
    height: 52

    Plate {
        anchors.fill: parent
        radius: 10
        tint: Theme.well
        footTint: Theme.plateDark
    }
    Item {
        objectName: "clockMc"
        x: 48
        y: 26

        Item {
            objectName: "colour_anim"

            // A spent ring rests on a fixed frame, which a long period would take for time still to
            // run. The red ring's frame is always the true time.
            ClockRing {
                objectName: "greenColr"
                radius: 20
                color: clock.green
                remaining: 1 - Math.max(frame, redRing.frame) / Math.max(1, clock.period - 20)
            }
            ClockRing {
                objectName: "orangeColr"
                radius: 15
                color: clock.amber
                remaining: 1 - Math.max(frame, redRing.frame) / Math.max(1, clock.period - 10)
            }
            ClockRing {
                id: redRing

                objectName: "redColr"
                radius: 10
                color: clock.red
                remaining: 1 - frame / Math.max(1, clock.period)
            }
        }
        Clip {
            id: centre

            objectName: "timer_center_anim"
            frames: 2

            Rectangle {
                anchors.centerIn: parent
                width: centre.frame === 2 ? 12 : 6
                height: width
                radius: width / 2
                color: centre.frame === 2 ? Theme.goldLight : Theme.goldDark
            }
        }
    }
    FitLabel {
        objectName: "timer_txt"
        x: 78
        y: 2
        width: 104
        height: 48
        color: centre.frame === 2 ? clock.amber : Theme.goldLight
        font.pixelSize: Theme.clockSize
        font.bold: true
    }
}
