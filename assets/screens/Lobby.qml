// The lobby: greeting and balance, five tabs of games, the message line and the password window.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: lobby

    readonly property rect page: Qt.rect(33, 156, 1300, 548)

    width: Theme.stageWidth
    height: Theme.stageHeight

    Ground {}
    Bar {
        height: 72

        Picture {
            x: 30
            y: 11
            width: 228
            height: 48
            source: Theme.art("logo")
        }
        FitLabel {
            objectName: "player_name_txt"
            x: 274
            y: 10
            width: 456
            height: 48
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.playerNameSize
            font.weight: Font.Medium
        }
        Readout {
            x: 1084
            y: 11
            width: 270
            height: 46
            caption: "BALANCE"
            name: "player_credit_txt"
            textColor: Theme.goldLight
            textSize: Theme.titleSize
        }
        GoldButton {
            objectName: "Btn_Password"
            x: 750
            y: 11
            width: 196
            height: 46
            lit: true
            tint: Theme.lacquer
            text: "CHANGE PASSWORD"
        }
    }

    Row {
        id: tabs

        x: lobby.page.x
        y: 84
        spacing: 15

        Repeater {
            model: ["ROULETTE", "DRAW GAMES", "SLOTS", "TABLE GAMES", "SCRATCH CARDS"]

            LobbyTab {
                required property int index
                required property string modelData

                objectName: kind + "_lobby"
                kind: marker.labels[index]
                chosen: marker.label === kind
                text: modelData
            }
        }
    }
    Clip {
        id: marker

        objectName: "border_mc"
        x: tabs.x + (width + tabs.spacing) * (frame - 1)
        y: tabs.y
        width: 248
        height: 56
        frames: 5
        labels: ["roulette", "draw", "slot", "table", "scratch"]

        RoundedRectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 15
            color: "transparent"
            border.color: Theme.lobbyTabMarker
            border.width: 3
        }
    }

    Item {
        x: lobby.page.x
        y: lobby.page.y
        width: lobby.page.width
        height: lobby.page.height

        Clip {
            objectName: "rouletteLobby"
            anchors.fill: parent
            visible: false

            RouletteTile {
                objectName: "americanRLT_blue_btn"
                anchors.centerIn: parent
            }
        }
        DrawGames {
            objectName: "drawLobby"
            anchors.fill: parent
        }
        Repeater {
            model: ["slot", "table", "scratch"]

            EmptyTab {
                required property string modelData

                objectName: kind + "Lobby"
                width: lobby.page.width
                height: lobby.page.height
                visible: false
                kind: modelData
            }
        }
    }

    Bar {
        y: 716
        height: 52
        edgeOnTop: true

        FitLabel {
            objectName: "msg_disp_txt"
            x: 33
            y: 5
            width: 1300
            height: 45
            wrapMode: Text.Wrap
            color: Theme.notice
            font.pixelSize: Theme.lobbyMessageSize
            font.weight: Font.Medium
        }
    }
    LoadingBox {
        objectName: "game_loader"
        x: (lobby.width - width) / 2
        y: 698
        visible: false
    }
    PasswordWindow {
        objectName: "changePwd_window"
        visible: false
    }
    // Not in the corner: the second half of a double tap on a game's close button lands there.
    GoldButton {
        objectName: "closeFromLobby"
        x: 958
        y: 11
        width: 114
        height: 46
        lit: true
        text: "EXIT"
    }
}
