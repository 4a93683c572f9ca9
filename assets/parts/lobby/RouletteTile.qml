// The large tile of the roulette tab: the wheel with its ball, and a few chips.
// Use: RouletteTile { objectName: "x_btn" }.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

GameTile {
    id: tile

    width: 760
    height: 520
    title: "American Roulette"
    blurb: "38 POCKETS  ·  0 AND 00"
    accent: Theme.rouletteAccent

    // The picture is large, so it is made only while its tab shows.
    Repeater {
        model: tile.visible ? 1 : 0

        Item {
            WheelFrame {
                id: wheel

                x: 167
                y: 14
                diameter: 420
                hubDiameter: 0
                pointerWidth: 0

                Picture {
                    width: wheel.faceDiameter
                    height: width
                    source: Theme.art("lobby/roulette")
                }
                Repeater {
                    model: ("0 28 9 26 30 11 7 20 32 17 5 22 34 15 3 24 36 13 1 " +
                            "00 27 10 25 29 12 8 19 31 18 6 21 33 16 4 23 35 14 2").split(" ")

                    Label {
                        required property int index
                        required property string modelData

                        x: (wheel.faceDiameter - width) / 2
                        width: 30
                        height: wheel.faceDiameter
                        topPadding: 9
                        verticalAlignment: Text.AlignTop
                        rotation: index * 360 / 38
                        font.family: Theme.narrowFont
                        font.bold: true
                        text: modelData
                    }
                }
            }
            ChipFace { x: 34; y: 300; width: 92; value: 100; rotation: -14 }
            ChipFace { x: 92; y: 342; width: 92; value: 5; rotation: 10 }
            ChipFace { x: 632; y: 296; width: 92; value: 500; rotation: 16 }
            ChipFace { x: 574; y: 344; width: 92; value: 10; rotation: -8 }
        }
    }
}
