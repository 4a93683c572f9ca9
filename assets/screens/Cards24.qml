// Twenty Four Cards: the aces down to the nines, and a clock.
import QtQuick
import Tozaro

GridTable {
    accent: Theme.card24Accent
    ranks: ["A", "K", "Q", "J", "10", "9"]
    outerRing: ["10", "9", "A", "K", "Q", "J", "10", "9", "A", "K", "Q", "J"]
    innerRing: ["spade", "heart", "club", "diamond", "spade", "heart",
                "club", "diamond", "spade", "heart", "club", "diamond"]
    hasWinGround: false
    countdown: CountdownPlate { hasBar: false; figureHeight: 48 }
    extras: Readout {
        width: 170
        stacked: true
        name: "card24_current_time"

        Caption {
            objectName: "card24_current_date"
            y: 2
            width: 170
            height: 14
        }
    }
}
