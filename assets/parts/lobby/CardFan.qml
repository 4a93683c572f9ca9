// A hand of cards fanned about a point below them; the item's origin is the top of the middle card.
// Use: CardFan { x: 150; y: 20; ranks: ["J", "Q", "K"]; spread: 18 }, `spread` in degrees a card.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Item {
    id: fan

    property var ranks: []
    property var suits: ["club", "heart", "spade", "diamond"]
    property real spread: 16
    property int cardWidth: 86
    property real reach: cardWidth * 2.4

    Repeater {
        model: fan.ranks

        PlayingCard {
            id: card

            required property int index
            required property string modelData

            x: -width / 2
            width: fan.cardWidth
            rank: modelData
            suit: fan.suits[index % fan.suits.length]
            transform: Rotation {
                origin.x: card.width / 2
                origin.y: fan.reach
                angle: fan.spread * (card.index - (fan.ranks.length - 1) / 2)
            }
        }
    }
}
