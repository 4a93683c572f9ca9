// The running text of a rules page, from a list of [heading, paragraph] pairs.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Column {
    id: page

    property var sections: []

    padding: 26
    topPadding: 18
    spacing: 16

    Repeater {
        model: page.sections

        Column {
            id: section

            required property var modelData

            width: page.width - 40
            spacing: 5

            Heading {
                width: section.width
                height: 30
                horizontalAlignment: Text.AlignLeft
                color: Theme.gold
                font.pixelSize: Theme.figureSize
                text: section.modelData[0]
            }
            Rectangle {
                width: section.width
                height: 1
                color: Theme.hairline
            }
            Label {
                width: section.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                lineHeight: 1.15
                text: section.modelData[1]
            }
        }
    }
}
