// The still life of the login screen: wheel, cards and chips behind the logo.
// Use: Showpiece { x: 40; y: 40 }, 740 x 640.
import QtQuick
import Tozaro

Item {
    width: 740
    height: 640

    Picture {
        x: -90
        y: -190
        width: 920
        height: 920
        opacity: 0.38
        source: Theme.art("rays")
    }
    DigitWheelPicture {
        x: 140
        y: 36
        diameter: 460
        number: "77"
        tints: [Theme.red, Theme.green]
    }
    CardFan {
        x: 74
        y: 262
        rotation: -18
        cardWidth: 116
        ranks: ["A", "K"]
        suits: ["spade", "heart"]
    }
    CardFan {
        x: 666
        y: 262
        rotation: 18
        cardWidth: 116
        ranks: ["J", "Q"]
        suits: ["club", "diamond"]
    }
    OrnatePlate {
        x: 40
        y: 404
        width: 660
        height: 176

        Picture {
            x: 64
            y: 22
            width: 532
            height: 112
            source: Theme.art("logo")
        }
        Caption {
            y: 136
            width: 660
            color: Theme.gold
            font.pixelSize: Theme.smallSize
            font.letterSpacing: 5
            text: "NUMBERS  ·  CARDS  ·  ROULETTE"
        }
    }
    ChipFace { x: -6; y: 520; width: 80; value: 100; rotation: -18 }
    ChipFace { x: 46; y: 556; width: 80; value: 5; rotation: 12 }
    ChipFace { x: 666; y: 520; width: 80; value: 500; rotation: 16 }
    ChipFace { x: 614; y: 556; width: 80; value: 10; rotation: -10 }
}
