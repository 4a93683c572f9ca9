// Coins that fly up from this point and fall away: empty at frame 1; played from 2, it ends at 1.
// Use: CoinBurst { objectName: "mono_you_win_coin_anim"; anchors.centerIn: popup } under the popup.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: burst

    frames: 100
    stops: [1]

    Repeater {
        model: burst.frame > 1 ? 32 : 0

        Picture {
            required property int index
            readonly property real flight: Math.max(0, Math.min(1, (burst.frame - 2 * index) / 36))
            // Steps of the golden ratio fan the coins out evenly.
            readonly property real sideways: 2 * (index * 0.618 % 1) - 1

            x: 350 * sideways * flight - width / 2
            // A low arc: from the popup's middle it tops out under the wheel's hub, so the drawn digit
            // stays clear, and it fades away at the popup's foot.
            y: (575 * flight - 455 - 25 * (index % 3)) * flight - height / 2
            width: 46
            height: 46
            visible: flight > 0 && flight < 1
            opacity: Math.min(1, 6 * (1 - flight))
            source: Theme.art("coin")
        }
    }
}
