// The band along the bottom of a game: money, message line, claim box, chips, switches and buttons.
// GameTable places it and passes on its properties.
import QtQuick
import Tozaro

Bar {
    id: bar

    property color accent
    property bool bettingOpen
    property alias balanceName: balance.name
    property alias stakeName: stake.name
    property alias winName: win.name
    property alias messageName: message.objectName
    property alias messageText: message.text
    property alias infoName: info.objectName
    property alias claimTextName: claimText.objectName
    property alias claimName: claim.objectName
    property alias printName: printSwitch.objectName
    property alias autoClaimName: autoClaimSwitch.objectName
    property alias chipValues: tray.values
    property alias chipStem: tray.stem
    property alias chipCaptionName: tray.captionName
    property alias betButtons: buttons.data

    y: Theme.playBottom
    height: Theme.stageHeight - y
    edgeOnTop: true
    tint: Qt.darker(accent, 3.6)

    Row {
        x: 8
        y: 8
        spacing: 6

        Readout {
            id: balance

            width: 208
            caption: "BALANCE"
        }
        Readout {
            id: stake

            width: 176
            caption: "STAKE"
        }
        Readout {
            id: win

            width: 168
            caption: "WIN"
            textColor: Theme.gold
        }
        Well {
            width: 452
            height: 38

            FitLabel {
                id: message

                x: 8
                width: 436
                height: 38
                wrapMode: Text.Wrap
                color: Theme.notice
                font.family: Theme.narrowFont
                font.pixelSize: Theme.messageSize
                font.bold: true
            }
        }
        TextField {
            id: claimText

            width: 158
            height: 38
            hint: "Ticket ID"
            font.family: Theme.narrowFont
        }
        GoldButton {
            id: claim

            width: 76
            height: 38
            lit: bar.bettingOpen
            tint: Theme.lacquer
            text: "CLAIM"
        }
        GoldButton {
            id: info

            width: 76
            height: 38
            lit: bar.bettingOpen
            tint: Theme.blue
            captionName: "lbl_txt"
            text: "INFO"
        }
    }

    ChipTray {
        id: tray

        x: 8
        y: 51
        live: bar.bettingOpen
    }
    ToggleSwitch {
        id: printSwitch

        x: 658
        y: 49
        width: 140
        live: bar.bettingOpen
        text: "PRINT"
    }
    ToggleSwitch {
        id: autoClaimSwitch

        x: 658
        y: 85
        width: 140
        live: bar.bettingOpen
        text: "AUTO CLAIM"
    }
    Row {
        id: buttons

        x: bar.width - width - 8
        y: 56
        spacing: 6
    }
}
