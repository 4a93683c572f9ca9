// A card of the line layout, with its stake beside it. `chip_high`: 2 is staked, 3 the winner.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: place

    property alias rank: face.rank
    property alias suit: face.suit
    property alias chipValues: chip.chipValues

    z: mark.winning ? 1 : 0
    touchable: true

    CardHighlight {
        id: mark

        objectName: "chip_high"
        width: place.width
        height: place.height
        lit: frame === 2 || place.pressed
        winning: frame === 3
    }
    PlayingCard {
        id: face

        x: 5
        y: place.pressed ? 6 : 4
        width: Math.min(90, Math.round(height * 0.8))
        height: place.height - 7
    }
    StakeSpot {
        anchors.centerIn: chip
        width: 54
        visible: !chip.visible && !mark.winning
    }
    WinnerTag {
        shown: mark.winning
        centre: Qt.point(chip.x + chip.width / 2, chip.visible ? chip.y - 12 : place.height / 2)
    }
    StakeChip {
        id: chip

        x: Math.round((face.x + face.width + place.width - width) / 2) - 1
        y: Math.round((place.height - height) / 2)
        width: 62
        stakeFrame: place.frame
    }
}
