// A large Plate with corner ornaments and, when it has a `title`, a heading over its top 84 pixels.
// Use: OrnatePlate { width: 480; height: 400; title: "Change Password" }.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Plate {
    id: plate

    property string title

    radius: 14
    trimWidth: 4

    Repeater {
        model: 4

        Picture {
            required property int index

            x: index === 1 || index === 2 ? plate.width - 50 : 10
            y: index < 2 ? 10 : plate.height - 50
            width: 40
            height: 40
            rotation: 90 * index
            source: Theme.art("corner")
        }
    }
    Heading {
        x: 50
        y: 20
        width: plate.width - 100
        height: 46
        text: plate.title
    }
    Picture {
        x: (plate.width - width) / 2
        y: 66
        width: 270
        height: 18
        visible: plate.title !== ""
        source: Theme.art("flourish")
    }
}
