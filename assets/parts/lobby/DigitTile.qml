// The tile of a number game: its wheel, standing at `number`, with one of `tints` for each ring.
// Use: DigitTile { title: "..."; number: "42"; tints: [Theme.red, Theme.blue] }.
import QtQuick
import Tozaro

GameTile {
    property alias number: wheel.number
    property alias tints: wheel.tints

    DigitWheelPicture {
        id: wheel

        x: 24
        y: 14
        diameter: 256
    }
}
