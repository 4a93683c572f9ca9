// Zeriv Izezu: the jacks, queens and kings.
import QtQuick
import Tozaro

LineTable {
    accent: Theme.card12Accent
    ranks: ["J", "Q", "K"]
    outerRing: ["K", "Q", "J", "K", "Q", "J", "K", "Q", "J", "K", "Q", "J"]
    innerRing: ["heart", "spade", "diamond", "club", "heart", "spade",
                "diamond", "club", "heart", "spade", "diamond", "club"]
}
