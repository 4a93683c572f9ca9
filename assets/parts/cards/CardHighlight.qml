// The ground of a card's place on the board: plain, `lit`, or `winning` in a blaze of gold.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: highlight

    property bool lit
    property bool winning

    RoundedRectangle {
        width: highlight.width
        height: highlight.height
        radius: Theme.radius
        color: highlight.lit ? Theme.cardLitGround : Theme.cardGround
        border.color: highlight.lit ? Theme.gold : Theme.cardBorder
        border.width: highlight.lit ? 2 : 1
    }
    Repeater {
        model: highlight.winning ? 1 : 0

        Item {
            Picture {
                x: -50
                y: -50
                width: highlight.width + 100
                height: highlight.height + 100
                source: Theme.art("halo")
            }
            Plate {
                x: -5
                y: -5
                width: highlight.width + 10
                height: highlight.height + 10
                radius: 11
                tint: Theme.goldLight
                footTint: Theme.amber
            }
        }
    }
}
