// The wheel in its bowl, seen at a tilt; x and y are its centre.
// The game turns `wheelAnim` and moves `ball_mc`, and measures both, and the pockets, from this art.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: bowl

    required property var numbers
    required property var order
    readonly property real zoom: 1.2
    readonly property real tilt: 0.6
    readonly property real pitch: 360 / 38

    Picture {
        x: -300
        y: -190
        width: 600
        height: 400
        source: Theme.art("roulette/bowl")
    }
    Clip {
        objectName: "mainWheel"
        scale: bowl.zoom

        Item {
            objectName: "centerObj"
        }
        Item {
            id: wheel

            objectName: "wheel"
            x: -width / 2
            y: -height / 2
            width: 334
            height: width
            transform: Scale { origin.y: wheel.height / 2; yScale: bowl.tilt }

            Item {
                id: turning

                objectName: "wheelAnim"
                anchors.fill: parent

                RouletteRotor {
                    width: wheel.width
                    height: width
                    zoom: bowl.zoom
                    texts: bowl.order.map(number => bowl.numbers[number].text)
                }
                Repeater {
                    model: bowl.order

                    Item {
                        id: pocket

                        required property int index
                        required property int modelData
                        readonly property real angle: index * bowl.pitch * Math.PI / 180

                        objectName: "_" + modelData
                        x: (turning.width - width) / 2 + 120 * Math.sin(angle)
                        y: (turning.height - height) / 2 - 120 * Math.cos(angle)
                        width: 21
                        height: width

                        // What the ball must meet. With the ball it is wider than the two close in
                        // on each other in a frame. It trails the pocket, so that the ball drops
                        // once it has reached it and never leaps ahead to it.
                        Item {
                            readonly property real angle: pocket.angle - 8 * Math.PI / 180

                            objectName: "mouth"
                            x: (turning.width - width) / 2 + 116 * Math.sin(angle) - pocket.x
                            y: (turning.height - height) / 2 - 116 * Math.cos(angle) - pocket.y
                            width: pocket.width
                            height: width
                        }
                    }
                }
            }
        }
        Clip {
            objectName: "ball_mc"
            width: 15
            height: width
            visible: false

            Picture {
                anchors.centerIn: parent
                anchors.alignWhenCentered: false
                width: 30
                height: width
                scale: 1 / bowl.zoom
                source: Theme.art("roulette/ball")
            }
        }
    }
    Picture {
        x: -60
        y: -50
        width: 120
        height: 90
        source: Theme.art("roulette/turret")
    }
    Item {
        y: -36
        transform: Scale { yScale: bowl.tilt }

        Picture {
            anchors.centerIn: parent
            width: 124
            height: width
            rotation: turning.rotation
            source: Theme.art("roulette/handles")
        }
    }
    Picture {
        x: -16
        y: -68
        width: 32
        height: 42
        source: Theme.art("roulette/finial")
    }
}
