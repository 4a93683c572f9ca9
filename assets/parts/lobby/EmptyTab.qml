// The content of a tab that holds no games; `kind` names its icon.
// Use: EmptyTab { objectName: "slotLobby"; kind: "slot" }.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: tab

    property string kind

    OrnatePlate {
        anchors.centerIn: parent
        width: 560
        height: 300

        Picture {
            x: 228
            y: 42
            width: 104
            height: 104
            source: Theme.art("lobby/tab_" + tab.kind)
        }
        Heading {
            x: 40
            y: 160
            width: 480
            height: 46
            text: "There are no " + tab.kind + " games"
        }
        Label {
            y: 212
            width: 560
            color: Theme.muted
            text: "Choose Draw Games or Roulette to play."
        }
    }
}
