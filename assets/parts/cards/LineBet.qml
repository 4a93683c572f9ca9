// A suit line or a rank line of the line layout, with its tally on a chip.
import QtQuick
import Tozaro

LinePlate {
    id: line

    property alias chipValues: chip.chipValues

    signAt: Qt.point(suit === "" ? 31 : 48, height / 2)
    signSize: suit === "" ? Theme.rankSignSize : Theme.suitSignSize

    StakeSpot {
        anchors.centerIn: chip
        width: 42
        visible: !chip.visible
    }
    StakeChip {
        id: chip

        x: line.width - width - (line.suit === "" ? 7 : 13)
        y: (line.height - height) / 2
        width: 48
        stakeFrame: line.frame
    }
}
