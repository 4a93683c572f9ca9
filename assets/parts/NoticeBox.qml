// A box in the middle of the stage that is one large button; `action` says what a tap does.
// Use: NoticeBox { objectName: "alert_msg"; title: "..."; text: "..."; action: "TAP TO EXIT" }.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: notice

    property alias title: box.title
    property alias text: body.text
    property alias action: prompt.text
    property color tint: Theme.red

    anchors.centerIn: parent
    width: 560
    height: 290
    touchable: true

    OrnatePlate {
        id: box

        anchors.fill: parent
    }
    FitLabel {
        id: body

        x: 50
        y: 94
        width: 460
        height: 90
        wrapMode: Text.Wrap
        lineHeight: 1.2
        font.pixelSize: Theme.noticeSize
    }
    GoldButton {
        id: prompt

        x: 150
        y: 200
        width: 260
        height: 54
        touchable: false
        lit: true
        tint: notice.pressed ? Qt.darker(notice.tint) : notice.tint
    }
}
