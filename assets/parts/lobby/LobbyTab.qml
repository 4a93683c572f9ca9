// One tab of the lobby; `kind` names its icon and `chosen` lights it.
// Use: LobbyTab { objectName: "draw_lobby"; kind: "draw"; text: "DRAW GAMES" }.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: tab

    property string kind
    property alias text: caption.text
    property bool chosen

    width: 248
    height: 56
    touchable: true

    Plate {
        y: tab.pressed ? 2 : 0
        width: tab.width
        height: tab.height - y
        radius: 12
        trimColor: tab.chosen ? Theme.gold : Theme.dullTrim
        tint: tab.chosen ? Theme.red : Qt.lighter(Theme.plate, tab.hovered ? 1.6 : 1)

        Row {
            anchors.centerIn: parent
            spacing: 12
            opacity: tab.chosen ? 1 : 0.72

            Picture {
                width: 34
                height: 34
                source: Theme.art("lobby/tab_" + tab.kind)
            }
            Caption {
                id: caption

                height: 34
                color: Theme.ivory
                font.pixelSize: Theme.lobbyTabSize
            }
        }
    }
}
