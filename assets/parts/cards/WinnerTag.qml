// The tag on the winning card, made only while it is `shown`.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Repeater {
    id: tag

    property bool shown
    property point centre

    model: shown ? 1 : 0

    Picture {
        x: tag.centre.x - width / 2
        y: tag.centre.y - height / 2
        width: 48
        height: 48
        source: Theme.art("cards/star")
    }
}
