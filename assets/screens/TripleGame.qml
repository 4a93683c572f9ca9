// Durizi Duruza: three rings of digits between the two-digit grid and the ten three-digit windows.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

GameTable {
    id: screen

    // From the game: what a stake of 1 wins, by the field of the cells' stakes.
    property var pays: ({})

    title: "Durizi Duruza"
    accent: Theme.tripleAccent
    prefix: "triple"
    lobbyName: "tripple_closeGame"
    nextDrawName: "nextDraw_time1"
    balanceName: "tripple_balance_txt"
    stakeName: "tripple_total_bet_txt"
    winName: "tripple_total_win_txt"
    // The game has no message line of its own, so the line keeps the banner's last words.
    messageName: ""
    messageText: banner.text
    chipStem: "tripple_fun_coin_"

    countdown: TripleClock { objectName: "tripple_clock" }
    betButtons: [
        BetButton { objectName: "triple_double_btn"; text: "×2"; textSize: Theme.multiplySize },
        BetButton { objectName: "triple_clear_btn"; text: "CLEAR"; tint: Theme.red },
        BetButton { objectName: "tripple_previous_btn"; text: "REPEAT" },
        BetButton { objectName: "triple_buy_btn"; text: "BET"; textSize: Theme.actionButtonSize; tint: Theme.green }
    ]

    RotatingGlow {
        objectName: "winGlow"
        anchors.centerIn: wheel
        z: -1
        width: 720
    }
    TripleWheel {
        id: wheel

        x: 440
        y: 62
    }
    TripleHistory {
        objectName: "history_mc"
        x: 445
        y: 552
    }
    GridPanel {
        x: 4
        rowTitle: "SINGLE  ·  LAST DIGIT  ·  PAYS " + (screen.pays.single_bet ?? "") + "×"
        gridTitle: "DOUBLE  ·  LAST TWO DIGITS  ·  PAYS " + (screen.pays.double_bet ?? "") + "×"
        pickStem: "dblRand_"

        CellBlock {
            x: 6
            y: 26
            stem: "single_"
            cellWidth: 42
            cellHeight: 46
            color: Theme.green
            face: GlowingFace {
                labelSize: 28
                stakeSize: modelData.stake > 9999 ? 14 : 17
            }
        }
        HundredGrid {
            objectName: "double_window"
            x: 7
            y: 94
            prefix: "tripple"
            tint: Theme.tripleAccent
            face: GlowingFace { labelSize: 21 }
        }
    }
    GridPanel {
        x: 930
        rowTitle: "CHOOSE THE HUNDREDS"
        gridTitle: "TRIPLE  ·  WHOLE NUMBER  ·  PAYS " + (screen.pays.triple_bet ?? "") + "×"
        pickStem: "tripRand_"
        pickCounts: [5, 10, 15, 20, 25, 50, 100]

        WindowSelectors {
            x: 6
            y: 26
        }
        Repeater {
            model: 10

            HundredGrid {
                required property int index

                objectName: "tripple_window_" + index
                x: 7
                y: 94
                visible: false
                prefix: "tripple"
                tint: Qt.darker(Theme.red, 1.15)
                face: GlowingFace {}
            }
        }
    }
    WinPopup {
        objectName: "triplewin_popup"
        y: 364
        scale: 0.72
        glowing: false
    }
    // It covers the history's lower rows, and leaves the results in view.
    MessageClip {
        id: banner

        objectName: "tpl_msgMc"
        y: 587
        width: 490
        height: 56
    }
    CoinFlight {
        objectName: "triple_coin_fly"
        x: wheel.x + wheel.width / 2
        y: wheel.y + wheel.height / 2
        target: Qt.point(520, 670)
    }
    CoinShower {}
    StakeTip {
        id: stakeTip

        objectName: "tooltip"
    }
    PointerTip {
        objectName: "insufficient_tooltip"
        second: stakeTip.visible
        plateWidth: 228
        tint: Theme.red

        Label {
            anchors.fill: parent
            font.family: Theme.narrowFont
            font.bold: true
            text: "INSUFFICIENT BALANCE"
        }
    }
}
