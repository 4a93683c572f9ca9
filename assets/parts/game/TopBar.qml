// The band along the top of a game: name, player, countdown, draw count, next draw, close buttons.
// GameTable places it and passes on its properties.
import QtQuick
import Tozaro

Bar {
    id: bar

    property alias title: name.text
    property color accent
    property alias lobbyName: lobby.objectName
    property alias closeName: close.objectName
    property alias nextDrawName: nextDraw.name
    property alias countdown: countdownSlot.data
    property alias extras: extrasSlot.data

    height: Theme.playTop
    tint: Qt.darker(accent, 3.6)

    GoldButton {
        id: lobby

        x: 8
        y: 6
        width: 88
        height: 42
        lit: true
        tint: Theme.lacquer
        text: "LOBBY"
    }
    Heading {
        id: name

        x: 108
        y: 4
        width: 256
        height: 46
        horizontalAlignment: Text.AlignLeft
    }
    FitLabel {
        objectName: "player_txt"
        x: 372
        y: 6
        width: 200
        height: 42
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        font.family: Theme.narrowFont
    }
    Readout {
        x: 793
        y: 6
        width: 170
        stacked: true
        caption: "DRAW"
        name: "unique_id_txt"
    }
    Readout {
        id: nextDraw

        x: 971
        y: 6
        width: 160
        stacked: true
        caption: "NEXT DRAW"
    }
    Item {
        id: countdownSlot

        x: 583
        y: 1
        width: 200
        height: 52
    }
    Item {
        id: extrasSlot

        x: 1139
        y: 6
        width: 170
        height: 42
    }
    CloseButton {
        id: close

        x: 1315
        y: 5
    }
}
