// Durizi Duruza's wheel: hundreds, tens and units from the rim inwards, with the result on the hub.
import QtQuick
import Tozaro
import Tozaro.Scene

WheelFrame {
    id: wheel

    diameter: 486
    hubDiameter: 128
    pointerWidth: 34

    DigitRing {
        id: hundreds

        turningName: "tripple_wheel1"
        width: wheel.faceDiameter
        thickness: 56
        digitRadius: radius - 32
        digitSize: 38
        digits: [4, 7, 3, 8, 2, 9, 1, 5, 0, 6]
    }
    DigitRing {
        id: tens

        turningName: "tripple_wheel2"
        x: hundreds.thickness
        y: x
        width: hundreds.width - 2 * x
        thickness: 47
        digitSize: 36
        digits: [7, 3, 8, 2, 9, 1, 5, 0, 6, 4]
        firstColor: Theme.tripleAccent
        secondColor: Qt.darker(Theme.tripleAccent, 3.2)
    }
    DigitRing {
        id: units

        turningName: "tripple_wheel3"
        x: tens.x + tens.thickness
        y: x
        width: hundreds.width - 2 * x
        thickness: 45
        digitSize: 33
        digits: [8, 2, 9, 1, 5, 0, 6, 4, 7, 3]
        firstColor: Theme.green
        secondColor: Qt.darker(Theme.green, 3.2)
    }
    DigitHighlight { objectName: "blue_top"; ring: hundreds; textName: "blue_triple"; height: 46; visible: false }
    DigitHighlight { objectName: "blue_mid"; ring: tens; textName: "blue_double"; visible: false }
    DigitHighlight { objectName: "blue_bottom"; ring: units; textName: "blue_single"; visible: false }

    hubContent: [
        Clip {
            id: innerWheel

            objectName: "inner_rotating_wheel"
            anchors.fill: parent
            // The rosette repeats every 72 degrees.
            frames: 12

            Picture {
                anchors.centerIn: parent
                width: 92
                height: 92
                rotation: -6 * (innerWheel.frame - 1)
                source: Theme.art("numbers/rosette")
            }
        },
        Clip {
            id: holder

            objectName: "mid_wheel_holder"
            anchors.fill: parent
            frames: 12
            stops: [12]

            DrawnNumber {
                boxName: "win_no_mc"
                growth: holder.frame / holder.frames
            }
        }
    ]
}
