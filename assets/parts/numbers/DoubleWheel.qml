// Ziviza Veduve's wheel: the tens ring around the units ring, with the result on the hub.
import QtQuick
import Tozaro
import Tozaro.Scene

WheelFrame {
    id: wheel

    readonly property var digits: [6, 4, 7, 3, 8, 2, 9, 1, 5, 0]

    diameter: 486
    hubDiameter: 164
    pointerWidth: 38

    DigitRing {
        id: tens

        turningName: "double_wheel1"
        width: wheel.faceDiameter
        thickness: 70
        digitRadius: radius - 39
        digitSize: 48
        digits: wheel.digits
    }
    DigitRing {
        id: units

        turningName: "double_wheel2"
        x: tens.thickness
        y: x
        width: tens.width - 2 * x
        thickness: 62
        digitSize: 44
        digits: wheel.digits
        firstColor: Theme.doubleAccent
        secondColor: Qt.darker(Theme.doubleAccent, 3.2)
    }
    Clip {
        objectName: "wheel_arrow"
        visible: false

        DigitHighlight { ring: tens; textName: "wheel_1_txt"; height: 60 }
        DigitHighlight { ring: units; textName: "wheel_2_txt" }
    }

    hubContent: Clip {
        id: centre

        objectName: "doubleCenter"
        anchors.fill: parent
        frames: 12
        stops: [12]

        Picture {
            anchors.centerIn: parent
            width: 116
            height: 116
            visible: centre.frame === 1
            source: Theme.art("numbers/rosette")
        }
        DrawnNumber {
            visible: centre.frame > 1
            boxName: "box"
            growth: centre.frame / centre.frames
        }
    }
}
