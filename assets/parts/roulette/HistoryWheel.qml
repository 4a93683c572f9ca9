// A close-up of the wheel: the drawn number between its neighbours, over a medallion that repeats it.
// The game slides it from x = 149.3 to x = 307.4, and it gains its full colour on the way.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    objectName: "amr_his_wheel"
    x: 149.3
    y: 522.65
    visible: false
    opacity: Math.min(1, (x - 149.3) / 60)

    Item {
        objectName: "wheel"
        // On whole pixels once it has slid in.
        x: -250.4
        y: 55.55

        Picture {
            id: fan

            width: 500
            height: 184
            source: Theme.art("roulette/close_up")
        }
        Repeater {
            model: ["before2", "before1", "before", "main", "after", "after1", "after2"]

            Clip {
                id: cell

                required property int index
                required property string modelData

                objectName: modelData
                x: (fan.width - width) / 2
                y: 12
                width: 66
                height: 62
                labels: ["green", "red", "black"]
                transform: Rotation { origin.x: 33; origin.y: 560; angle: 6.4 * (cell.index - 3) }

                Picture {
                    width: 66
                    height: 62
                    source: Theme.art("roulette/cell_" + cell.label)
                }
                Label {
                    objectName: "txt"
                    anchors.fill: parent
                    font.family: Theme.narrowFont
                    font.pixelSize: cell.index === 3 ? 40 : 30
                    font.bold: true
                    opacity: cell.index === 3 ? 1 : 0.75
                }
            }
        }
    }
    Item {
        objectName: "win_num_mc"
        x: -45
        y: 143
        width: 90
        height: 90

        Label {
            objectName: "txt_number"
            anchors.fill: parent
            font.pixelSize: 58
            font.weight: Font.Black
        }
    }
}
