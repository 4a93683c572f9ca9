// Coins that rain over the play area: empty at frame 1; played from frame 2, it ends at frame 1.
// Use: CoinShower {} above the board and the win popup. It is named `coin_animation`.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: shower

    readonly property int fallFrames: 44

    objectName: "coin_animation"
    y: Theme.playTop
    width: Theme.stageWidth
    height: Theme.playHeight
    clip: true
    frames: 120
    stops: [1]

    // The coins are made with the shower and stay hidden until it plays: made in the win's first
    // frames, which are already the dearest of the spin, they would cost about 10M instructions more.
    Repeater {
        model: 60

        Picture {
            id: coin

            required property int index
            readonly property int firstFrame: 2 + index * 1.25
            readonly property real fall: Math.max(0, Math.min(1, (shower.frame - firstFrame) / shower.fallFrames))

            // Steps of the golden ratio spread the coins evenly with no pattern to the eye.
            x: (index * 0.618 % 1) * (shower.width - width)
            y: (0.35 + 0.65 * fall) * fall * (shower.height + height) - height
            width: 40 + 10 * (index % 3)
            height: width
            visible: fall > 0 && fall < 1
            source: Theme.art("coin")
            transform: Scale {
                origin.x: coin.width / 2
                xScale: 0.15 + 0.85 * Math.abs(Math.cos(coin.index + 9 * coin.fall))
            }
        }
    }
}
