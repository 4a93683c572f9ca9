// Ziviza Veduve's CellFace: outlined under the pointer, shaded while pressed, ringed when it wins.
import QtQuick
import Tozaro

CellFace {
    id: face

    Rectangle {
        objectName: "msexit"
        anchors.fill: parent
        visible: face.modelData.pressed
        radius: 6
        color: Theme.pressedShade
    }
    Rectangle {
        objectName: "msover"
        anchors.fill: parent
        visible: face.modelData.hovered && face.look === 2
        radius: 6
        color: "transparent"
        border.color: "white"
        border.width: 2
    }
    Rectangle {
        objectName: "two_win_mc"
        anchors.fill: parent
        visible: face.look === 3
        radius: 6
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 3
    }
}
