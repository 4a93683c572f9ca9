// The strip of recent results: `count` small cards, each with its bonus and its time.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Plate {
    id: strip

    property int count: 10
    property var ranks: []
    property var rankLabels: []
    readonly property int slotWidth: (width - 32) / count

    height: 90
    radius: 12

    Caption {
        x: 17 - width / 2
        y: (strip.height - height) / 2
        rotation: -90
        text: "RESULTS"
    }
    Repeater {
        model: strip.count

        Item {
            id: slot

            required property int index

            x: 28 + index * strip.slotWidth
            y: 9
            width: strip.slotWidth

            Picture {
                x: Math.round((slot.width - width) / 2)
                width: Math.min(46, slot.width - 6)
                height: 60
                opacity: rank.visible ? 1 : 0.08
                source: Theme.art("cards/blank")
            }
            RankClip {
                id: rank

                objectName: "straight_" + slot.index
                y: 4
                width: slot.width
                height: 26
                ranks: strip.ranks
                labels: strip.rankLabels
                color: Theme.suitColor(suit.label)
            }
            SuitClip {
                id: suit

                objectName: "suite_" + slot.index
                x: Math.round((slot.width - width) / 2)
                y: 30
                width: 24
            }
            FitLabel {
                objectName: "time_" + slot.index
                x: 1
                y: 60
                width: slot.width - 2
                height: 17
                color: Theme.muted
                font.family: Theme.narrowFont
                font.pixelSize: Theme.historyTimeSize
            }
            BonusBadge {
                objectName: "bonus_" + slot.index
                x: Math.min(slot.width / 2 + 10, slot.width - width + 5)
                y: -7
                width: strip.count > 10 ? 24 : 30
                visible: false
                blankAtOne: true
            }
        }
    }
}
