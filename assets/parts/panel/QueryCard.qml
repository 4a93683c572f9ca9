// The ornate ground at the left of a view, on which its dates and buttons lie.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

WhileShown {
    id: card

    property string title
    property string note
    property color accent

    OrnatePlate {
        width: 400
        height: 496
        title: card.title
        tint: Qt.darker(card.accent, 2)

        Label {
            x: 50
            y: 340
            width: 300
            wrapMode: Text.Wrap
            color: Theme.muted
            font.pixelSize: Theme.noteSize
            text: card.note
        }
        Picture {
            x: 123
            y: 432
            width: 154
            height: 32
            opacity: 0.55
            source: Theme.art("logo")
        }
    }
}
