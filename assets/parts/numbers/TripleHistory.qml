// Durizi Duruza's last six draws, `mc_0` to `mc_5`: the number, its last two digits and its last.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: strip

    component Figure: FitLabel {
        width: 64
        height: 24
        font.family: Theme.narrowFont
        font.pixelSize: 19
        font.bold: true
    }

    width: 476
    height: 88

    Plate { anchors.fill: parent }
    Repeater {
        model: ["TRIPLE", "DOUBLE", "SINGLE"]

        Caption {
            required property int index
            required property string modelData

            x: 11
            y: 9 + 24 * index
            height: 24
            text: modelData
        }
    }
    Repeater {
        model: 6

        Clip {
            required property int index

            objectName: "mc_" + index
            x: 70 + 67 * index
            y: 6
            width: 64
            height: 76

            Well { anchors.fill: parent }
            Figure { objectName: "txt_1"; height: 30; color: Theme.goldLight; font.pixelSize: 25 }
            Figure { objectName: "txt_2"; y: 27 }
            Figure { objectName: "txt_3"; y: 51 }
        }
    }
}
