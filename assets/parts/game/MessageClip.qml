// A Ribbon with one free text, named `textName`: write the text, then play from frame 2.
// Use: MessageClip { objectName: "msg_mc"; textName: "info_txt" }.
import QtQuick
import Tozaro

Ribbon {
    property alias textName: words.objectName
    readonly property alias text: words.text

    RibbonText {
        id: words

        objectName: "txt"
    }
}
