// The window in which the player changes the password; its three fields are masked.
// Use: PasswordWindow { objectName: "changePwd_window" }.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

DialogBox {
    title: "Change Password"
    boxWidth: 520
    boxHeight: 510

    Repeater {
        model: [["crntpassword", "CURRENT PASSWORD"], ["newpassword", "NEW PASSWORD"],
                ["confirmpassword", "CONFIRM NEW PASSWORD"]]

        Item {
            id: entry

            required property int index
            required property var modelData

            x: 56
            y: 100 + 82 * index

            Caption {
                font.pixelSize: Theme.smallSize
                text: entry.modelData[1]
            }
            TextField {
                objectName: entry.modelData[0]
                y: 22
                width: 408
                height: 48
                activeFocusOnTab: true
                echoMode: TextInput.Password
                font.pixelSize: Theme.fieldSize
            }
        }
    }
    FitLabel {
        objectName: "passwordmessage"
        x: 56
        y: 342
        width: 408
        height: 68
        wrapMode: Text.Wrap
        color: Theme.notice
    }
    Spinner {
        objectName: "loader_mc"
        x: 240
        y: 356
        visible: false
    }
    GoldButton {
        objectName: "cancelpassword_btn"
        x: 56
        y: 418
        width: 196
        height: 54
        lit: true
        text: "CANCEL"
    }
    GoldButton {
        objectName: "changepassword_btn"
        x: 268
        y: 418
        width: 196
        height: 54
        tint: Theme.green
        text: "CHANGE"
    }
}
