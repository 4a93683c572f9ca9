// American Roulette: the wheel and its close-up on the left, the results and the felt on the right.
import QtQuick
import Tozaro

GameTable {
    id: screen

    // From the game: { text, colour } by number, { name, numbers, odds } by position, and the pockets'
    // order.
    property var numbers: []
    property var positions: []
    property var wheelOrder: []

    title: "American Roulette"
    accent: Theme.rouletteAccent
    groundColor: Qt.darker(Theme.felt, 1.25)
    prefix: "amr"
    chipCaptionName: "txt"
    countdown: RingClock {}
    betButtons: [
        BetButton { objectName: "amr_double_btn" },
        BetButton { objectName: "amr_clear_btn"; tint: Theme.red },
        BetButton { objectName: "amr_previous_btn" },
        BetButton { objectName: "amr_bet_btn"; tint: Theme.green; textSize: Theme.actionButtonSize }
    ]

    // At a win the wheel stands in light, as the wheels of the other games do.
    Item {
        x: 300
        y: 256
        z: -1
        visible: popup.visible

        Picture {
            x: -width / 2
            y: -height / 2
            width: 1100
            height: 760
            source: Theme.art("halo")
        }
        Picture {
            x: -width / 2
            y: -height / 2
            width: 900
            height: width
            source: Theme.art("rays")
        }
    }
    // The close-up comes up from under the bottom bar and settles on this print.
    Picture {
        x: 57
        y: 456
        z: -1
        width: 500
        height: 184
        source: Theme.art("roulette/dock")
    }
    HistoryWheel {
        z: -1
    }
    RouletteWheel {
        x: 300
        y: 256
        numbers: screen.numbers
        order: screen.wheelOrder
    }
    RouletteHistory {
        x: felt.x
        y: 66
        width: felt.width
    }
    RouletteFelt {
        id: felt

        x: 596
        y: 156
        z: -1
        numbers: screen.numbers
        positions: screen.positions
        chipValues: screen.chipValues
    }
    MessageClip {
        objectName: "msg_mc"
        x: felt.x + (felt.width - width) / 2
        y: Theme.playBottom - height
        textName: "info_txt"
    }
    // Over the outside bets, so that the ball and the marked number stay in sight.
    WinPopup {
        id: popup

        objectName: "amr_win_popup"
        x: felt.x + (felt.width - width) / 2
        y: 440
        z: -1
        scale: 0.84
    }
    WinMarker {}
}
