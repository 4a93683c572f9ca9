// A game at a glance: its name, its chips and a list of [caption, figure] pairs.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

OrnatePlate {
    id: card

    property var chips: []
    property var facts: []

    width: 400

    Row {
        x: (card.width - width) / 2
        y: 98
        spacing: 3

        Repeater {
            model: card.chips

            ChipFace {
                required property int modelData

                width: Math.min(46, Math.floor(344 / card.chips.length) - 3)
                value: modelData
            }
        }
    }
    Column {
        x: 34
        y: 154

        Repeater {
            model: card.facts

            Item {
                id: fact

                required property var modelData

                objectName: "rule_fact"
                width: card.width - 68
                height: Math.min(48, Math.floor(297 / Math.max(1, card.facts.length)))

                Label {
                    objectName: "caption"
                    height: fact.height
                    color: Theme.muted
                    font.family: Theme.narrowFont
                    text: fact.modelData[0]
                }
                Label {
                    objectName: "figure"
                    width: fact.width
                    height: fact.height
                    horizontalAlignment: Text.AlignRight
                    color: Theme.goldLight
                    font.family: Theme.narrowFont
                    font.pixelSize: Theme.ruleFigureSize
                    font.bold: true
                    text: fact.modelData[1]
                }
                Rectangle {
                    y: fact.height - 1
                    width: fact.width
                    height: 1
                    color: Theme.hairline
                }
            }
        }
    }
}
