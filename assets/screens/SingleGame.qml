// Dodeve Duvura: the wheel on the left; history, the ten digits and the quick bets on the right.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

GameTable {
    id: table

    readonly property color evenColor: "#d94a12"
    readonly property color oddColor: "#263a78"

    title: "Dodeve Duvura"
    accent: Theme.monoAccent
    prefix: "mono"
    lobbyName: "mono_close_btn"
    closeName: "mono_close_btn_small"
    nextDrawName: "nextDraw_time"
    balanceName: "mono_balance_txt"
    stakeName: "mono_total_bet_txt"
    winName: "mono_totalwin_txt"
    chipStem: "mono_coin_"

    countdown: CountdownPlate {
        textName: "mono_time_txt"
        hasBar: false

        // The mask moves at one pace in every period; the bar scales its way to the period's length.
        CountdownBar {
            property real maskStart
            property real maskStep: 1

            objectName: "mono_timer_mask"
            x: 12
            y: 39
            remaining: 1 - Math.round((mask.x - maskStart) / maskStep) / period

            Item {
                id: mask

                objectName: "mono_timer_masktop"
            }
        }
    }
    betButtons: [
        SocketButton { name: "mono_double_btn"; text: "×2"; textSize: Theme.multiplySize },
        SocketButton { name: "mono_clear_btn"; text: "CLEAR"; tint: Theme.red },
        SocketButton { name: "mono_previous_btn"; text: "PREVIOUS" },
        SocketButton { name: "mono_bet_btn"; text: "BET"; textSize: Theme.actionButtonSize; tint: Theme.green }
    ]

    RotatingGlow {
        id: glow

        objectName: "mono_wheel_glow"
        anchors.centerIn: wheel
        z: -1
        width: 780
    }
    SingleWheel {
        id: wheel

        x: 22
        y: 84
        evenColor: table.evenColor
        oddColor: table.oddColor
        lit: glow.visible
    }
    SingleHistory {
        x: board.x
        y: 66
        evenColor: table.evenColor
        oddColor: table.oddColor
    }
    Plate {
        id: board

        x: 592
        y: 170
        width: 760
        height: 412
        radius: 16

        Repeater {
            model: 10

            SinglePosition {
                required property int index

                x: 14 + 148 * (index % 5)
                y: 14 + 166 * Math.floor(index / 5)
                digit: index
                tint: index % 2 ? table.oddColor : table.evenColor
            }
        }
        Row {
            x: 14
            y: 347
            spacing: 8

            SocketButton { width: 140; height: 52; name: "mono_odd_btn"; text: "ODD"; tint: table.oddColor }
            SocketButton { width: 140; height: 52; name: "mono_even_btn"; text: "EVEN"; tint: table.evenColor }
        }
        PickButtons {
            x: board.width - width - 14
            y: 347
            stem: "mono_Rand_"
            counts: [2, 4, 6, 8]
            columns: 5
            spacing: 8
            buttonWidth: 76
            buttonHeight: 52
        }
    }
    CoinBurst {
        objectName: "mono_you_win_coin_anim"
        anchors.centerIn: popup
    }
    // Over the foot of the wheel, as in the other games, so that the hub's digit and the marked
    // digit of the board both stay in sight.
    WinPopup {
        id: popup

        objectName: "mono_win_popup"
        x: wheel.x + (wheel.width - width) / 2
        y: 450
        scale: 0.8
        glowing: false
    }
    MessageBanner {
        objectName: "mono_msg"
        x: board.x + (board.width - width) / 2
        y: 586
    }
    CoinShower {}
}
