// One digit of Dodeve Duvura's board, with its stack of chips and its stake below the figure.
// `coins_array` lists the chips from the bottom. The highlight flashes on frames 1 to 10; 11 is off.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: position

    property int digit
    property color tint
    property var coins_array: []
    readonly property bool staked: stake.text !== ""

    objectName: "mono_bet" + digit
    width: 140
    height: 158
    z: highlight.visible ? 1 : 0
    touchable: true

    Plate {
        anchors.fill: parent
        radius: 12
        tint: Qt.lighter(position.tint, position.pressed ? 0.7 : position.hovered ? 1.15 : 1)
        trimColor: position.staked ? Theme.goldLight : Qt.darker(Theme.gold, 1.25)
        trimWidth: position.staked ? 5 : 3

        Rectangle {
            x: 6
            y: 6
            width: position.width - 12
            height: 40
            radius: 8
            color: "#1cffffff"
        }
    }
    Clip {
        id: highlight

        objectName: "mono_high" + position.digit
        anchors.fill: parent
        visible: frame <= frames
        opacity: 0.65 + 0.07 * Math.abs(frame - 6)
        frames: 10

        Picture {
            anchors.centerIn: parent
            width: 270
            height: 290
            source: Theme.art("halo")
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 16
            color: "#a0ffd75e"
            border.color: Theme.ivory
            border.width: 6
        }
    }
    Label {
        y: 4
        width: position.width
        height: 76
        color: highlight.visible ? Theme.ink : Theme.ivory
        style: Text.Raised
        styleColor: highlight.visible ? Theme.goldLight : Theme.well
        font.pixelSize: 80
        font.bold: true
        text: position.digit
    }
    Well {
        x: 9
        y: 103
        width: position.width - 18
        height: 46
        radius: 23
        color: position.staked ? "#d00a0507" : "#50000000"
    }
    Item {
        x: 8
        y: 99

        Repeater {
            model: position.coins_array

            // Only the edge of a buried chip shows; light and dark take turns to make ridges.
            Rectangle {
                required property int index
                required property int modelData

                objectName: "monoproCoin" + modelData
                y: -(index + 0.01)
                scale: 0.28
                transformOrigin: Item.TopLeft
                width: topChip.width / scale
                height: width
                radius: width / 2
                color: Qt.lighter(Theme.chipColor(modelData), index % 3 ? 1 : 2)
            }
        }
        ChipFace {
            id: topChip

            y: 1 - position.coins_array.length
            visible: position.staked
            value: position.coins_array[position.coins_array.length - 1] ?? 0
        }
    }
    FitLabel {
        id: stake

        objectName: "bet_txt"
        x: 62
        y: 103
        width: 62
        height: 46
        color: Theme.goldLight
        font.family: Theme.narrowFont
        font.pixelSize: 30
        font.bold: true
    }
}
