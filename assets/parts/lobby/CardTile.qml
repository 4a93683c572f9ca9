// The tile of a card game: a fan of the ranks that it plays, and a seal with the size of its deck.
// Use: CardTile { title: "16 Cards"; ranks: ["J", "Q", "K", "A"] }.
import QtQuick
import Tozaro

GameTile {
    id: tile

    property alias ranks: fan.ranks
    property alias suits: fan.suits
    property alias spread: fan.spread
    property alias cardWidth: fan.cardWidth

    CardFan {
        id: fan

        x: 152
        y: 20
        cardWidth: 92
        reach: 190
    }
    Picture {
        x: 119
        y: 124
        width: 66
        height: 66
        source: Theme.art("wheel/hub")

        Label {
            anchors.fill: parent
            color: Theme.goldLight
            font.family: Theme.narrowFont
            font.pixelSize: Theme.tileSealSize
            font.bold: true
            text: 4 * fan.ranks.length
        }
    }
}
