// Twenty Cards: the aces down to the tens.
import QtQuick
import Tozaro

GridTable {
    id: table

    accent: Theme.card20Accent
    ranks: ["A", "K", "Q", "J", "10"]
    outerRing: ["10", "A", "K", "Q", "J", "10", "A", "K", "Q", "J"]
    innerRing: ["club", "diamond", "spade", "heart", "club",
                "heart", "spade", "diamond", "club", "heart"]
    picksX: boardX + 259
    countdown: CountdownPlate { hasBar: false; figureHeight: 48 }

    Readout {
        x: table.boardX + 8
        y: Theme.playBottom - 55
        width: 220
        caption: "DRAW"
        name: "unique_id_txt2"
        textSize: Theme.compactReadoutSize
    }
}
