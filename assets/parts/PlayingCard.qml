// A card face with a corner index and a court's emblem or one large pip; upright or nearly square.
// Use: PlayingCard { rank: "Q"; suit: "heart"; width: 80 }. Ranks are "A", "2" to "10", "J", "Q", "K".
import QtQuick
import Tozaro

Picture {
    id: card

    property string rank: "A"
    property string suit: "spade"
    readonly property real unit: Math.min(width / 100, height / 125)
    // A small card needs a larger index than its share.
    property real indexUnit: unit

    width: 100
    height: Math.round(width * 1.4)
    source: Theme.art("cards/blank")

    Label {
        x: 5 * card.unit
        y: 5 * card.unit
        width: 32 * card.indexUnit
        height: 34 * card.indexUnit
        color: Theme.suitColor(card.suit)
        font.family: Theme.narrowFont
        font.pixelSize: Math.max(1, Math.round((card.rank.length > 1 ? Theme.cardIndexLongSize : Theme.cardIndexSize) * card.indexUnit))
        font.bold: true
        text: card.rank
    }
    SuitPip {
        x: Math.round(5 * card.unit + 4 * card.indexUnit)
        y: Math.round(39 * card.indexUnit)
        width: Math.round(24 * card.indexUnit)
        suit: card.suit
    }
    RankEmblem {
        x: Math.round(card.width - width - 9 * card.unit)
        y: Math.round(card.height - width - 14 * card.unit)
        width: Math.round(62 * card.unit)
        rank: card.rank
        source: Theme.art("cards/" + (court === "" ? card.suit : court))
    }
}
