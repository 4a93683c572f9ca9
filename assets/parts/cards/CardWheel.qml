// The two-ring wheel: ranks outside, suits inside, and in the hub the bonus and the drawn card.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

WheelFrame {
    id: wheel

    property alias outerRing: outer.signs
    property alias innerRing: inner.signs
    property alias ranks: result.ranks
    property alias rankLabels: result.rankLabels
    property color accent

    diameter: 528
    hubDiameter: 156
    hubContent: WheelHub {
        id: result

        width: wheel.hubDiameter
        height: width
    }

    CardRing {
        id: outer

        turningName: "wheelout_mc"
        width: wheel.faceDiameter
        color: wheel.accent
        delegate: Item {
            id: rankSector

            required property int index
            required property string modelData

            width: outer.width
            height: outer.height
            rotation: index * outer.step

            Label {
                x: (rankSector.width - width) / 2
                y: 17
                height: 56
                style: Text.Raised
                styleColor: Theme.well
                font.family: Theme.displayFont
                font.pixelSize: outer.step < 25 ? Theme.rankCrowdedSize : Theme.rankSize
                font.bold: true
                text: rankSector.modelData

                // Upside down, 6 and 9 would pass for each other.
                RoundedRectangle {
                    x: (parent.width - width) / 2
                    y: 52
                    width: 24
                    height: 3
                    radius: 2
                    visible: rankSector.modelData === "6" || rankSector.modelData === "9"
                    color: Theme.ivory
                }
            }
        }
    }
    CardRing {
        id: inner

        turningName: "wheelin_mc"
        anchors.centerIn: outer
        width: 284
        color: Theme.ivory
        shading: 0.22
        delegate: Item {
            id: suitSector

            required property int index
            required property string modelData

            width: inner.width
            height: inner.height
            rotation: index * inner.step

            SuitPip {
                x: (suitSector.width - width) / 2
                y: 32 - width / 2
                width: Math.min(44, 2 * Math.round(inner.step * 0.73))
                suit: suitSector.modelData
            }
        }
    }
    Picture {
        width: wheel.faceDiameter
        height: width
        source: Theme.art("cards/ring_trim")
    }
    Picture {
        width: wheel.faceDiameter
        height: width / 2
        source: Theme.art("cards/window" + outer.signs.length)
    }
    Clip {
        id: highlight

        objectName: "highlight_mc"
        visible: false
        frames: 20

        Picture {
            x: (wheel.faceDiameter - width) / 2
            y: -22
            width: 150
            height: 130
            opacity: 0.2 + 0.4 * Math.sin(highlight.frame / highlight.frames * Math.PI)
            source: Theme.art("halo")
        }
    }
}
