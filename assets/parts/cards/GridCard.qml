// A card of the grid layout: `icons` shows card n at frame n + 1; `base` is 2 when touched and
// 5 on the winner. The stake lies beside the card where there is room, else below its index.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: place

    property var ranks: []
    property alias chipValues: chip.chipValues
    readonly property bool wide: width > 100

    z: base.winning ? 1 : 0
    scale: base.winning && !wide ? 1.25 : 1
    touchable: true

    CardHighlight {
        id: base

        objectName: "base"
        width: place.width
        height: place.height
        // A press plays out before the winner's frame.
        frames: 4
        stops: [1]
        lit: frame > 1 || chip.visible
        winning: frame === 5
    }
    Clip {
        id: icons

        objectName: "icons"
        x: place.wide ? 4 : 1
        y: base.frame > 1 && !base.winning ? 0 : 3
        width: place.wide ? 62 : place.width - 2
        height: place.height - 5

        PlayingCard {
            width: icons.width
            height: icons.height
            indexUnit: 0.64
            rank: place.ranks[(icons.frame - 1) % place.ranks.length]
            suit: Theme.suits[Math.floor((icons.frame - 1) / place.ranks.length)]
        }
    }
    Picture {
        anchors.centerIn: chip
        width: chip.width - 6
        height: width
        visible: !base.winning
        source: place.wide ? Theme.art("cards/spot") : ""
    }
    WinnerTag {
        shown: base.winning
        centre: place.wide && !chip.visible ? Qt.point(chip.x + chip.width / 2, place.height / 2)
                                            : Qt.point(place.width - 8, 6)
    }
    StakeChip {
        id: chip

        x: Math.round(((place.wide ? icons.x + icons.width : 0) + place.width - width) / 2)
        y: place.wide ? Math.round((place.height - height) / 2) : place.height - height - 3
        width: place.wide ? Math.min(60, place.width - 70) : 45
        stakeFrame: place.frame
    }
}
