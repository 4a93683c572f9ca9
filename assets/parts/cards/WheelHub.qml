// The middle of the card wheel: an emblem at rest, a twirling star during the spin, then the bonus,
// which shrinks to its `restingPlace` to make room for the drawn card.
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: hub

    property alias ranks: rank.ranks
    property alias rankLabels: rank.labels

    Heading {
        y: 34
        width: hub.width
        height: 64
        font.pixelSize: Theme.hubCardCountSize
        text: 4 * hub.ranks.length
    }
    Caption {
        y: 98
        width: hub.width
        font.pixelSize: Theme.smallSize
        font.letterSpacing: 3
        text: "CARDS"
    }
    Picture {
        anchors.centerIn: parent
        width: 126
        height: width
        visible: rank.visible
        source: Theme.art("cards/roundel")
    }
    RankClip {
        id: rank

        objectName: "street_win"
        x: 22
        y: 49
        width: 60
        height: 56
        color: Theme.suitColor(suit.label)
    }
    SuitClip {
        id: suit

        objectName: "suite_win"
        x: 80
        y: 53
        width: 48
    }
    Clip {
        id: twirl

        objectName: "Bonus_Anim"
        width: hub.width
        height: hub.height
        visible: false
        frames: 90

        Picture {
            anchors.centerIn: parent
            width: 128
            height: width
            rotation: 360 * twirl.frame / twirl.frames
            source: Theme.art("burst")
        }
        Label {
            anchors.fill: parent
            font.family: Theme.narrowFont
            font.pixelSize: Theme.figureSize
            font.bold: true
            lineHeight: 0.9
            text: "BONUS\n?"
        }
    }
    BonusBadge {
        readonly property point restingPlace: Qt.point(0, 66)
        readonly property real restingScale: 0.46

        objectName: "bonus_window"
        width: hub.width
        visible: false
    }
}
