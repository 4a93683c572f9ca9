// The emblem of a court: a crown for "K", a tiara for "Q", a shield for "J"; nothing for other ranks.
// Use: RankEmblem { rank: "K"; width: 48 }.
import QtQuick
import Tozaro

Picture {
    property string rank: "K"
    readonly property string court: rank === "K" ? "king" : rank === "Q" ? "queen" : rank === "J" ? "jack" : ""

    width: 48
    height: width
    source: court === "" ? "" : Theme.art("cards/" + court)
}
