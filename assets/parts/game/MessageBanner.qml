// A Ribbon whose child `contents` has a labelled frame for each message; `txt_msg` and `txt_id` are free.
// Use: MessageBanner { objectName: "card52_msg" }: send `contents` to a label, then play from frame 2.
import QtQuick
import Tozaro
import Tozaro.Scene

Ribbon {
    id: banner

    readonly property var wordings: ({
        place_chip: "PLACE YOUR CHIPS",
        last_chance: "LAST CHANCE",
        no_more: "NO MORE PLAY",
        top_up: "NOT ENOUGH BALANCE. PLEASE TOP UP",
        you_win: "YOU WIN!",
        autoclaim_on: "AUTO CLAIM IS ON",
        autoclaim_off: "AUTO CLAIM IS OFF"
    })

    tint: contents.label === "bet_accepted" || contents.label === "you_win" ? Theme.felt : Theme.lacquer

    Clip {
        id: contents

        objectName: "contents"
        anchors.fill: parent
        frames: 9
        labels: ["place_chip", "last_chance", "no_more", "dynamic", "top_up", "bet_accepted", "you_win",
                 "autoclaim_on", "autoclaim_off"]

        RibbonText {
            text: banner.wordings[contents.label] ?? ""
        }
        RibbonText {
            objectName: "txt_msg"
            visible: contents.label === "dynamic"
        }
        RibbonText {
            objectName: "txt_id"
            visible: contents.label === "bet_accepted"
        }
    }
}
