// A game's button in the lobby: its picture (the children, cut off at the name plate), name and blurb.
// Use: GameTile { objectName: "x_btn"; title: "16 Cards"; blurb: "..."; accent: Theme.card16Accent }.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: tile

    property alias title: name.text
    property alias blurb: line.text
    property color accent
    default property alias picture: window.data

    width: 310
    height: 264
    touchable: true

    RoundedRectangle {
        x: -4
        y: tile.hovered ? -4 : 2
        width: tile.width + 8
        height: tile.height + 8
        radius: 18
        color: tile.hovered ? Theme.tileGlow : Theme.tileShadow
    }
    Plate {
        y: tile.pressed ? 3 : 0
        width: tile.width
        height: tile.height
        radius: 14
        trimWidth: 3
        tint: Theme.plate
        footTint: Theme.plateDark

        RoundedRectangle {
            x: 3
            y: 3
            width: window.width
            height: window.height + 12
            radius: 11
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.darker(tile.accent, 3.2) }
                GradientStop { position: 1; color: Qt.darker(tile.accent, tile.pressed ? 2 : 1.1) }
            }
        }
        Item {
            id: window

            x: 3
            y: 3
            width: tile.width - 6
            height: tile.height - 72
            clip: true

            Picture {
                x: -window.width * 0.1
                y: window.height - height / 2
                width: Math.round(window.width * 1.2)
                height: width
                opacity: 0.4
                source: Theme.art("rays")
            }
        }
        Bar {
            x: 3
            y: tile.height - 69
            width: window.width
            height: 54
            edgeOnTop: true
        }
        Heading {
            id: name

            x: 12
            y: tile.height - 65
            width: tile.width - 24
            height: 38
            font.pixelSize: Theme.tileNameSize
        }
        Caption {
            id: line

            y: tile.height - 29
            width: tile.width
            height: 18
            font.pixelSize: Theme.tileBlurbSize
        }
    }
}
