// The lobby's loader: the text `msg_txt` over the running bar `mc_load_bar`. Only the box takes presses.
// Use: LoadingBox { objectName: "game_loader" }.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: box

    width: 440
    height: 64
    touchable: true

    Plate {
        anchors.fill: parent
        radius: 14
    }
    FitLabel {
        objectName: "msg_txt"
        x: 20
        y: 7
        width: box.width - 40
        height: 30
        font.pixelSize: Theme.messageSize
        font.weight: Font.Medium
    }
    Clip {
        id: bar

        objectName: "mc_load_bar"
        x: 30
        y: 41
        width: box.width - 60
        height: 12
        frames: 40

        Well {
            anchors.fill: parent
        }
        RoundedRectangle {
            x: 2 + (bar.width - width - 4) * (1 - Math.cos(2 * Math.PI * (bar.frame - 1) / bar.frames)) / 2
            y: 2
            width: 110
            height: 8
            radius: 4
            gradient: Theme.trim
        }
    }
}
