// Content that scrolls up and down, with a scroll bar at its right while there is more to see.
// Use: ScrollPane { width; height; contentHeight: page.height; Item { id: page; width: pane.viewWidth } }.
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: pane

    default property alias content: view.flickableData
    property alias contentHeight: view.contentHeight
    readonly property alias contentY: view.contentY
    readonly property real viewWidth: width - bar.width

    Flickable {
        id: view

        objectName: "scrlpane"
        width: pane.viewWidth
        height: pane.height
        clip: true
        pixelAligned: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 6000
    }
    Clip {
        id: bar

        objectName: "scroll_bar"
        x: pane.viewWidth
        y: 4
        width: Theme.touchSize
        height: pane.height - 8
        visible: view.contentHeight > view.height
        touchable: true

        Well {
            x: 13
            width: 10
            height: bar.height
            radius: 5
        }
        RoundedRectangle {
            id: thumb

            objectName: "thumb"
            x: 8
            y: bar.visible ? (bar.height - height) * view.contentY / (view.contentHeight - view.height) : 0
            width: 20
            height: Math.min(Math.max(56, bar.height * view.visibleArea.heightRatio), bar.height - 8)
            radius: 8
            color: bar.pressed ? Theme.goldLight : Theme.gold
            border.color: Theme.goldDark
            border.width: 2

            Rectangle {
                x: 6
                y: Math.round(thumb.height / 2) - 3
                width: 8
                height: 2
                color: Theme.goldDark
            }
            Rectangle {
                x: 6
                y: Math.round(thumb.height / 2) + 1
                width: 8
                height: 2
                color: Theme.goldDark
            }
        }
    }
}
