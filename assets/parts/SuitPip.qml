// A drawn suit sign in its own colour, for a light ground: "heart", "spade", "diamond" or "club".
// Use: SuitPip { suit: "heart"; width: 24 }.
import QtQuick
import Tozaro

Picture {
    property string suit: "spade"

    width: 24
    height: width
    source: Theme.art("cards/" + suit)
}
