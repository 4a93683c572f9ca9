// A one-line input; the item itself is the TextInput, so give it the objectName.
// Use: TextField { objectName: "code_txt"; width: 200; hint: "Ticket ID" }. `ground` is its colour.
import QtQuick
import Tozaro

TextInput {
    id: field

    property color ground: Theme.well
    property string hint

    height: 44
    leftPadding: 12
    rightPadding: 12
    clip: true
    color: Theme.ivory
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: Theme.bodySize
    verticalAlignment: TextInput.AlignVCenter
    passwordCharacter: "\u2022"
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText

    Well {
        z: -1
        anchors.fill: parent
        color: field.ground
        border.color: field.activeFocus ? Theme.goldLight : Theme.goldDark
        border.width: field.activeFocus ? 2 : 1

        Label {
            x: field.leftPadding
            height: field.height
            visible: field.text === ""
            color: Theme.dim
            font: field.font
            text: field.hint
        }
    }
}
