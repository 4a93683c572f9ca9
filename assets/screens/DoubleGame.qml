// Ziviza Veduve: two rings of digits beside the Andar, Bahar and two-digit cells.
import QtQuick
import Tozaro
import Tozaro.Scene

GameTable {
    id: screen

    // From the game: what a stake of 1 wins, by the field of the cells' stakes.
    property var pays: ({})

    title: "Ziviza Veduve"
    accent: Theme.doubleAccent
    prefix: "double"
    lobbyName: "double_closeGame"
    nextDrawName: "double_nextDraw_time1"
    balanceName: "double_balance_txt"
    stakeName: "double_total_bet_txt"
    winName: "double_total_win_txt"
    chipStem: "double_fun_coin_"

    countdown: CountdownPlate {
        id: slide

        readonly property real remaining: 1 - frame / period

        objectName: "timer_slide"
        textName: "min_txt"
        hasBar: false

        Clip {
            objectName: "timerBarMc"
            x: 12
            y: 39

            Clip {
                objectName: "barContainerMc"

                CountdownBar { objectName: "greenMc"; color: Theme.green; remaining: slide.remaining }
                CountdownBar { objectName: "yellowMc"; color: Theme.gold; remaining: slide.remaining }
                CountdownBar { objectName: "redMc"; color: Theme.red; remaining: slide.remaining }
            }
        }
    }
    betButtons: [
        BetButton { objectName: "double_double_btn"; text: "×2"; textSize: Theme.multiplySize },
        BetButton { objectName: "double_tripple_btn"; text: "×3"; textSize: Theme.multiplySize },
        BetButton { objectName: "double_clear_btn"; text: "CLEAR"; tint: Theme.red },
        BetButton { objectName: "double_previous_btn"; text: "REPEAT" },
        BetButton { objectName: "double_buy_btn"; text: "BET"; textSize: Theme.actionButtonSize; tint: Theme.green }
    ]

    RotatingGlow {
        objectName: "win_glow_rotation_mc"
        anchors.centerIn: wheel
        z: -1
        width: 680
    }
    DoubleWheel {
        id: wheel

        x: 29
        y: 62
    }
    DoubleHistory {
        objectName: "wheel_number_history"
        x: 8
        y: 550
    }
    DoubleBoard {
        x: 546
        y: 62
        pays: screen.pays
    }
    WinPopup {
        objectName: "doublewin_popup"
        x: 42
        y: 374
        scale: 0.72
        glowing: false
    }
    // It covers the history's lower rows, and leaves the results in view.
    MessageClip {
        objectName: "status_bar_mc"
        x: 8
        y: 582
        width: 528
    }
    CoinShower {}
    StakeTip { objectName: "double_tooltip" }
}
