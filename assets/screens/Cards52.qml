// 52 Cards: the whole deck.
import QtQuick
import Tozaro

GridTable {
    accent: Theme.card52Accent
    ranks: ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
    outerRing: ["A", "5", "10", "Q", "6", "3", "8", "J", "4", "7", "K", "2", "9"]
    innerRing: ["heart", "spade", "club", "diamond", "spade", "heart", "club",
                "diamond", "spade", "heart", "club", "diamond", "spade"]
    historySlots: 16
    countdown: CountdownPlate { objectName: "timer_mc" }
}
