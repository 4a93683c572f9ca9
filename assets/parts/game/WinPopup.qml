// The win: a large figure, `win_txt`, on a plate in a burst of light. Hidden until the game shows it.
// Use: WinPopup { objectName: "card12_win_popup" }; it stands mid-stage unless given x and y.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: popup

    // Switch it off where the light would wash out the result.
    property bool glowing: true

    x: (Theme.stageWidth - width) / 2
    y: Theme.playTop + (Theme.playHeight - height) / 2
    width: 460
    height: 200
    visible: false

    Picture {
        x: -130
        y: -130
        width: 720
        height: 460
        source: popup.glowing ? Theme.art("halo") : ""
    }
    Picture {
        x: -150
        y: -160
        width: 760
        height: 520
        source: popup.glowing ? Theme.art("rays") : ""
    }
    Repeater {
        model: popup.visible ? 1 : 0

        Item {
            OrnatePlate {
                width: popup.width
                height: popup.height
                tint: Qt.darker(Theme.red, 1.3)
                footTint: Qt.darker(Theme.lacquer, 1.8)
            }
            Heading {
                y: 16
                width: popup.width
                height: 54
                font.pixelSize: Theme.winHeadingSize
                font.letterSpacing: 4
                text: "YOU WIN"
            }
            Repeater {
                model: [[-26, 142], [12, 166], [54, 176], [434, 142], [396, 166], [354, 176]]

                Picture {
                    required property var modelData

                    x: modelData[0]
                    y: modelData[1]
                    width: 52
                    height: 52
                    source: Theme.art("coin")
                }
            }
        }
    }
    FitLabel {
        objectName: "win_txt"
        x: 36
        y: 64
        width: popup.width - 72
        height: 112
        style: Text.Raised
        styleColor: Theme.well
        font.pixelSize: Theme.winFigureSize
        font.weight: Font.Black
    }
}
