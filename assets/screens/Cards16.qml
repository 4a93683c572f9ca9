// 16 Cards: the jacks, queens, kings and aces.
import QtQuick
import Tozaro

LineTable {
    accent: Theme.card16Accent
    ranks: ["J", "Q", "K", "A"]
    outerRing: ["K", "Q", "J", "A", "K", "Q", "J", "A", "K", "Q", "J", "A", "K", "Q", "J", "A"]
    innerRing: ["heart", "spade", "diamond", "club", "spade", "diamond", "spade", "heart",
                "diamond", "club", "heart", "spade", "club", "heart", "club", "diamond"]
}
