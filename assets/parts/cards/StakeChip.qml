// The chip that lies on a position, by the position's frame: none at 1, the least chip at 2.
// Its figure, `value_txt`, is written by the game.
import QtQuick
import Tozaro

ChipFace {
    property int stakeFrame: 1
    property var chipValues: []

    visible: stakeFrame > 1
    value: chipValues[stakeFrame - 2] ?? 0
    captionName: "value_txt"
    text: ""
}
