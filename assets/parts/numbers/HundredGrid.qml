// A hundred cells, `point_0` to `point_99`, with row selectors at their left and column selectors above.
// The selectors are `prefix` + "_row_" or "_column_" and a digit; their frame 2 is lit.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: grid

    property string prefix
    property int selectorSize: 38
    property alias cellWidth: block.cellWidth
    property alias cellHeight: block.cellHeight
    property alias face: block.face
    property alias tint: block.color
    property var selectorClips: []

    width: selectorSize + block.width
    height: selectorSize + block.height

    CellBlock {
        id: block

        x: grid.selectorSize
        y: grid.selectorSize
        stem: "point_"
        rows: 10
    }
    Repeater {
        id: selectors

        model: 20

        Clip {
            required property int index
            readonly property bool isRow: index < 10

            objectName: grid.prefix + (isRow ? "_row_" : "_column_") + index % 10
            x: isRow ? 0 : block.x + (index - 10) * width
            y: isRow ? block.y + index * height : 0
            width: isRow ? grid.selectorSize : block.cellWidth
            height: isRow ? block.cellHeight : grid.selectorSize
            frames: 2
            touchable: true
        }
    }
    // Like the cells' faces, the selectors' pictures exist only while the grid shows.
    Instantiator {
        model: grid.visible ? grid.selectorClips : []

        Picture {
            required property int index
            required property Clip modelData

            parent: modelData
            x: Math.round((modelData.width - width) / 2)
            y: Math.round((modelData.height - height) / 2)
            width: grid.selectorSize - 2
            height: width
            rotation: index < 10 ? 0 : 90
            source: Theme.art(modelData.frame === 2 ? "numbers/selector_lit" : "numbers/selector")
        }
    }

    Component.onCompleted: selectorClips = Array.from({ length: 20 }, (_, index) => selectors.itemAt(index))
}
