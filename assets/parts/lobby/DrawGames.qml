// The content of the lobby's draw tab: the tiles of the three number games and the five card games.
// Use: DrawGames { objectName: "drawLobby" }, 1300 x 548.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    Grid {
        columns: 4
        columnSpacing: 20
        rowSpacing: 16

        DigitTile {
            objectName: "singleDigit_btn"
            title: "Dodeve Duvura"
            blurb: "ONE DIGIT  ·  0 TO 9"
            accent: Theme.monoAccent
            number: "7"
            tints: [Theme.red]
        }
        DigitTile {
            objectName: "doubleDigit_btn"
            title: "Ziviza Veduve"
            blurb: "TWO DIGITS  ·  00 TO 99"
            accent: Theme.doubleAccent
            number: "42"
            tints: [Theme.blue, Theme.amber]
        }
        DigitTile {
            objectName: "trippleDigit_btn"
            title: "Durizi Duruza"
            blurb: "THREE DIGITS  ·  000 TO 999"
            accent: Theme.tripleAccent
            number: "358"
            tints: [Theme.tripleAccent, Theme.green, Theme.red]
        }
        CardTile {
            objectName: "twelveCard_btn"
            title: "Zeriv Izezu"
            blurb: "12 CARDS  ·  JACK TO KING"
            accent: Theme.card12Accent
            ranks: ["J", "Q", "K"]
            spread: 32
        }
        CardTile {
            objectName: "sixteenCard_btn"
            title: "16 Cards"
            blurb: "JACK TO ACE"
            accent: Theme.card16Accent
            ranks: ["J", "Q", "K", "A"]
            suits: ["diamond", "club", "heart", "spade"]
            spread: 23
        }
        CardTile {
            objectName: "fiftyTwoCard_btn"
            title: "52 Cards"
            blurb: "THE FULL DECK"
            accent: Theme.card52Accent
            ranks: ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
            spread: 6.8
            cardWidth: 66
        }
        CardTile {
            objectName: "twentyCard_btn"
            title: "Twenty Cards"
            blurb: "TEN TO ACE"
            accent: Theme.card20Accent
            ranks: ["10", "J", "Q", "K", "A"]
            suits: ["heart"]
            spread: 18
        }
        CardTile {
            objectName: "twentyFourCard_btn"
            title: "Twenty Four Cards"
            blurb: "NINE TO ACE"
            accent: Theme.card24Accent
            ranks: ["A", "K", "Q", "J", "10", "9"]
            suits: ["spade", "diamond", "club", "heart"]
            spread: 15
            cardWidth: 84
        }
    }
}
