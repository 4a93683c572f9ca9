// The PointerTip of a staked cell: its number, `tool_no`, stake, `tool_play`, and win, `tool_win`.
import QtQuick
import Tozaro

PointerTip {
    plateWidth: 228

    Row {
        x: 6
        y: 6
        spacing: 3

        Readout { width: 64; stacked: true; caption: "NUMBER"; name: "tool_no" }
        Readout { width: 70; stacked: true; caption: "STAKE"; name: "tool_play" }
        Readout { width: 76; stacked: true; caption: "WINS"; name: "tool_win"; textColor: Theme.gold }
    }
}
