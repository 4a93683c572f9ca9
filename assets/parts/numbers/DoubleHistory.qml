// Ziviza Veduve's last ten draws, each with its number, its two digits and its bonus.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: strip

    component Figure: FitLabel {
        width: 44
        height: 18
        font.family: Theme.narrowFont
        font.pixelSize: 16
        font.bold: true
    }

    width: 528
    height: 90

    Plate { anchors.fill: parent }
    Repeater {
        model: ["RESULT", "ANDAR", "BAHAR", "BONUS"]

        Caption {
            required property int index
            required property string modelData

            x: 11
            y: index === 0 ? 9 : 13 + 18 * index
            height: 18
            text: modelData
        }
    }
    Repeater {
        model: 10

        Well {
            id: slot

            required property int index

            x: 63 + 46 * index
            y: 5
            width: 44
            height: 80

            Figure { objectName: "double_hst_" + slot.index; height: 27; color: Theme.goldLight; font.pixelSize: 23 }
            Figure { objectName: "Asingle_hst_" + slot.index; y: 26 }
            Figure { objectName: "Bsingle_hst_" + slot.index; y: 44 }
            Figure {
                property bool hasBonus

                objectName: "bonus_hst_" + slot.index
                y: 61
                color: hasBonus ? Theme.amber : Theme.dim
            }
        }
    }
}
