// A button that the game shows and hides. Its socket stays, so that its neighbours never move.
// Use: SocketButton { name: "mono_bet_btn"; text: "BET"; tint: Theme.green }.
import QtQuick
import Tozaro

Well {
    id: socket

    property alias name: button.objectName
    property alias text: button.text
    property alias tint: button.tint
    property alias textSize: button.textSize

    width: 133
    height: 60
    radius: Theme.radius
    color: Theme.hollow

    Label {
        anchors.fill: parent
        color: Theme.dullTrim
        font.family: Theme.narrowFont
        font.pixelSize: button.textSize
        font.bold: true
        text: button.text
    }
    GoldButton {
        id: button

        width: socket.width
        height: socket.height
        visible: false
        lit: true
        tint: Theme.blue
        textSize: Theme.buttonSize
    }
}
