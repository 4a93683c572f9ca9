// The login screen: the form, the connecting box and the two boxes that end the run.
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: login

    width: Theme.stageWidth
    height: Theme.stageHeight

    Ground {}
    Showpiece {
        x: 56
        y: 50
    }

    OrnatePlate {
        x: 856
        y: 130
        width: 440
        height: 500
        title: "Welcome"

        Caption {
            x: 44
            y: 100
            font.pixelSize: Theme.smallSize
            text: "USER NAME"
        }
        TextField {
            objectName: "playername_txt"
            x: 44
            y: 122
            width: 352
            height: 52
            activeFocusOnTab: true
            ground: Theme.fieldGround
            font.pixelSize: Theme.fieldSize
            font.weight: Font.Medium
        }
        Caption {
            x: 44
            y: 188
            font.pixelSize: Theme.smallSize
            text: "PASSWORD"
        }
        TextField {
            objectName: "password_txt"
            x: 44
            y: 210
            width: 352
            height: 52
            activeFocusOnTab: true
            ground: Theme.fieldGround
            font.pixelSize: Theme.fieldSize
            font.weight: Font.Medium
        }
        ToggleSwitch {
            objectName: "toggle_save_btn"
            x: 44
            y: 274
            width: 200
            height: 44
            textSize: Theme.bodySize
            text: "Remember me"
        }
        FitLabel {
            objectName: "error_txt"
            x: 44
            y: 320
            width: 352
            height: 70
            wrapMode: Text.Wrap
            color: Theme.notice
        }
        Spinner {
            objectName: "loading_animation_mc"
            x: 200
            y: 334
            visible: false
        }
        GoldButton {
            objectName: "login_btn"
            x: 44
            y: 396
            width: 352
            height: 62
            tint: Theme.green
            textSize: Theme.actionButtonSize
            text: "LOGIN"
        }
    }

    Clip {
        id: connecting

        objectName: "connecting_mc"
        x: 926
        y: 648
        width: 300
        height: 56
        visible: false
        frames: 24

        Plate {
            anchors.fill: parent
            radius: 28
        }
        Spinner {
            x: 20
            y: 12
            width: 32
            height: 32
            step: connecting.frame
        }
        Label {
            x: 56
            width: 224
            height: 56
            text: "Connecting to the server…"
        }
    }

    Backdrop {
        visible: alert.visible || upgrade.visible
    }
    NoticeBox {
        id: alert

        objectName: "alert_msg"
        visible: false
        title: "No Connection"
        text: "The server could not be reached.\nCheck the network and start Tozaro again."
        action: "TAP TO EXIT"
    }
    NoticeBox {
        id: upgrade

        objectName: "version_available"
        visible: false
        tint: Theme.green
        title: "New Version Available"
        text: "This version of Tozaro is out of date.\nDownload the new one to go on playing."
        action: "TAP TO DOWNLOAD"
    }
    CloseButton {
        objectName: "closeLogin"
        x: 1306
        y: 10
        width: 48
        height: 48
    }
}
