// One of Durizi Duruza's two boards: a row of ten at y = 26, a grid at y = 94, and random picks.
// The game's own cells and selectors are its children.
import QtQuick
import Tozaro

Plate {
    id: panel

    property alias rowTitle: rowCaption.text
    property alias gridTitle: gridCaption.text
    property alias pickStem: picks.stem
    property alias pickCounts: picks.counts

    y: Theme.playTop + 4
    width: 432
    height: 580
    color: Theme.well
    gradient: null

    Caption {
        id: rowCaption

        y: 7
        width: panel.width
        height: 18
        color: Theme.gold
        font.pixelSize: Theme.boardCaptionSize
    }
    Caption {
        id: gridCaption

        y: 76
        width: panel.width
        height: 18
        color: Theme.gold
        font.pixelSize: Theme.boardCaptionSize
    }
    PickButtons {
        id: picks

        x: 7
        y: 535
    }
}
