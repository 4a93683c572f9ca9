// A button for GameTable's `betButtons`, which share the row's width; its caption is `lbl_txt`.
// Use: BetButton { objectName: "card12_bet_btn"; text: "BET"; tint: Theme.green }. Put BET last.
import QtQuick
import Tozaro

GoldButton {
    // The row is 552 wide, with 6 between its buttons.
    width: parent ? Math.min(150, Math.floor(558 / parent.children.length) - 6) : 0
    height: 60
    tint: Theme.blue
    textSize: Theme.buttonSize
    captionName: "lbl_txt"
}
