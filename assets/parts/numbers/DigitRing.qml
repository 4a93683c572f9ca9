// A ring of ten digits, kept as one picture so that turning it is cheap. Its middle is open.
// The picture, `turningName`, turns inside a box that does not turn and that clips nothing of a
// round ring: what each turn draws again is then that box, not the box around a turned square.
// Use: DigitRing { turningName: "mono_wheel"; width: 440; thickness: 120; digits: [4, 5, ...] }.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tozaro
import Tozaro.Scene

Item {
    id: box

    property alias turningName: ring.objectName
    // Clockwise; the first stands at 12 o'clock when the rotation is 0.
    property var digits: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]
    property real thickness: width / 4
    // The first digit's sector has `firstColor`, and the two colours take turns.
    property color firstColor: Theme.red
    property color secondColor: Theme.plate
    // The digits' type size, and how far their middles lie from the centre.
    property int digitSize: Math.round(Math.min(thickness * 0.74, digitRadius * 0.56))
    property real digitRadius: radius - thickness / 2

    readonly property real radius: width / 2
    readonly property real innerRadius: radius - thickness

    function point(distance: real, degrees: real): string {
        const angle = degrees * Math.PI / 180;
        return (radius + distance * Math.sin(angle)) + " " + (radius - distance * Math.cos(angle));
    }

    // The outline of every second sector, from the sector `first` on.
    function sectors(first: int): string {
        const outer = radius - 1.5;
        let path = "";
        for (let from = 36 * first - 18; from < 342; from += 72) {
            path += `M ${point(outer, from)} A ${outer} ${outer} 0 0 1 ${point(outer, from + 36)} `
                  + `L ${point(innerRadius, from + 36)} `
                  + `A ${innerRadius} ${innerRadius} 0 0 0 ${point(innerRadius, from)} Z `;
        }
        return path;
    }

    component Lacquer: ShapePath {
        id: lacquer

        required property color tint
        required property real centre
        // Where the ring begins, as a part of its radius.
        required property real hole

        strokeColor: Theme.gold
        strokeWidth: 2.5
        joinStyle: ShapePath.RoundJoin
        fillGradient: RadialGradient {
            centerX: lacquer.centre
            centerY: lacquer.centre
            centerRadius: lacquer.centre
            focalX: lacquer.centre
            focalY: lacquer.centre

            GradientStop { position: lacquer.hole; color: Qt.darker(lacquer.tint, 2.6) }
            GradientStop { position: 0.4 + 0.6 * lacquer.hole; color: Qt.darker(lacquer.tint, 1.25) }
            GradientStop { position: 0.8 + 0.2 * lacquer.hole; color: Qt.lighter(lacquer.tint, 1.08) }
            GradientStop { position: 1; color: Qt.darker(lacquer.tint, 1.5) }
        }
    }

    width: 400
    height: width
    clip: true

    Clip {
        id: ring

        width: box.width
        height: width

        Snapshot {
            width: ring.width
            height: ring.height

            Shape {
                anchors.fill: parent

                Lacquer {
                    tint: box.firstColor
                    centre: box.radius
                    hole: box.innerRadius / box.radius

                    PathSvg { path: box.sectors(0) }
                }
                Lacquer {
                    tint: box.secondColor
                    centre: box.radius
                    hole: box.innerRadius / box.radius

                    PathSvg { path: box.sectors(1) }
                }
            }
            Repeater {
                model: box.digits

                Label {
                    id: figure

                    required property int index
                    required property int modelData
                    readonly property real angle: index * Math.PI / 5

                    x: box.radius + box.digitRadius * Math.sin(angle) - width / 2
                    y: box.radius - box.digitRadius * Math.cos(angle) - height / 2
                    rotation: 36 * index
                    style: Text.Raised
                    styleColor: Theme.well
                    font.pixelSize: Math.max(1, box.digitSize)
                    font.bold: true
                    text: modelData

                    // Upside down, 6 and 9 would pass for each other: a rounded bar tells them apart.
                    // Rounded, it gives the snapshot nothing square and opaque to fade the ring for.
                    Rectangle {
                        x: figure.width * 0.2
                        y: figure.baselineOffset + height
                        width: figure.width * 0.6
                        height: Math.max(2, box.digitSize * 0.07)
                        radius: height / 2
                        visible: figure.modelData === 6 || figure.modelData === 9
                        color: figure.color
                    }
                }
            }
        }
    }
}
