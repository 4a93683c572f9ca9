// The table layout: the numbers, their glow `glow_mc`, and the 160 positions of `bet_mc`.
// A position lies where the boxes of its numbers meet, so it cannot stray from what it covers.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: felt

    required property var numbers
    required property var positions
    required property var chipValues

    // The ruling of felt.svg has these measures.
    readonly property int cellWidth: 54
    readonly property int cellHeight: 100
    readonly property int endWidth: 56
    readonly property int bandHeight: 60
    readonly property int gridBottom: 3 * cellHeight

    readonly property var outside: ({
        column_1: { box: columnBox(2), caption: odds("column_1") },
        column_2: { box: columnBox(1), caption: odds("column_2") },
        column_3: { box: columnBox(0), caption: odds("column_3") },
        twelve_1: { box: bandBox(0, 0, 4), caption: "1st 12" },
        twelve_2: { box: bandBox(0, 1, 4), caption: "2nd 12" },
        twelve_3: { box: bandBox(0, 2, 4), caption: "3rd 12" },
        first_1to18: { box: bandBox(1, 0, 2), caption: "1–18" },
        even: { box: bandBox(1, 1, 2), caption: "EVEN" },
        red: { box: bandBox(1, 2, 2), caption: "RED" },
        black: { box: bandBox(1, 3, 2), caption: "BLACK" },
        odd: { box: bandBox(1, 4, 2), caption: "ODD" },
        first_19to36: { box: bandBox(1, 5, 2), caption: "19–36" }
    })

    // "2 to 1"
    function odds(name: string): string {
        const position = positions.find(each => each.name === name);
        return position === undefined ? "" : `${position.odds} to 1`;
    }

    function columnBox(row: int): rect {
        return Qt.rect(width - endWidth, row * cellHeight, endWidth, cellHeight);
    }

    function bandBox(band: int, place: int, streets: int): rect {
        return Qt.rect(endWidth + place * streets * cellWidth, gridBottom + band * bandHeight,
                       streets * cellWidth, bandHeight);
    }

    function numberBox(number: int): rect {
        if (number % 37 === 0)
            return Qt.rect(0, number === 0 ? gridBottom / 2 : 0, endWidth, gridBottom / 2);
        return Qt.rect(endWidth + Math.floor((number - 1) / 3) * cellWidth,
                       (2 - (number - 1) % 3) * cellHeight, cellWidth, cellHeight);
    }

    // An edge or a corner gets a strip to touch, which it takes from the boxes on either side.
    function insideBox(position: var): rect {
        let left = 0, right = width, top = 0, bottom = gridBottom;
        for (const number of position.numbers) {
            const box = numberBox(number);
            left = Math.max(left, box.x);
            right = Math.min(right, box.x + box.width);
            top = Math.max(top, box.y);
            bottom = Math.min(bottom, box.y + box.height);
        }
        // The three rows of a street or a line share nothing: it lies on their outer edge.
        if (bottom < top)
            top = bottom = gridBottom;
        const across = Math.abs(right - left - 18), down = Math.abs(bottom - top - 24);
        return Qt.rect((left + right - across) / 2, (top + bottom - down) / 2, across, down);
    }

    width: 12 * cellWidth + 2 * endWidth
    height: gridBottom + 2 * bandHeight

    Clip {
        objectName: "glow_mc"

        Repeater {
            model: felt.numbers.length

            Rectangle {
                required property int index
                readonly property rect box: felt.numberBox(index)

                objectName: "pt" + index
                x: box.x
                y: box.y
                width: box.width
                height: box.height
                visible: false
                color: "#d0ffdf80"
            }
        }
    }
    Picture {
        x: -4
        y: -4
        width: felt.width + 8
        height: felt.height + 8
        source: Theme.art("roulette/felt")
    }
    // A number stands high in its box and leaves the lower half to its stake.
    Repeater {
        model: felt.numbers

        Picture {
            id: spot

            required property int index
            required property var modelData
            readonly property rect box: felt.numberBox(index)

            x: box.x + (box.width - width) / 2
            y: box.y + box.height / 2 - 39
            width: 44
            height: 46
            source: Theme.art("roulette/spot_" + modelData.colour)

            Label {
                width: spot.width
                height: spot.height
                font.family: Theme.narrowFont
                font.pixelSize: 26
                font.bold: true
                text: spot.modelData.text
            }
        }
    }
    Clip {
        objectName: "bet_mc"

        Repeater {
            model: Object.keys(felt.outside)

            OutsideBet {
                required property string modelData
                readonly property var look: felt.outside[modelData]

                objectName: modelData
                box: look.box
                chipValues: felt.chipValues
                caption: look.caption
            }
        }
        Repeater {
            id: inside

            readonly property var bets: felt.positions.filter(position => !(position.name in felt.outside))

            model: bets.length

            FeltBet {
                required property int index
                readonly property bool straightUp: inside.bets[index].numbers.length === 1

                objectName: inside.bets[index].name
                box: felt.insideBox(inside.bets[index])
                chipValues: felt.chipValues
                chipSize: straightUp ? 32 : 28
                chipOffset: Qt.point(0, straightUp ? 21 : 0)
            }
        }
    }
}
