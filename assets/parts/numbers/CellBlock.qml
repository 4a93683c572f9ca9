// Betting cells named `stem` + 0, 1, ... on one picture of their grounds, in rows of `columns`.
// A cell is a bare clip; its `face`, a CellFace, exists only while the block shows.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Rectangle {
    id: block

    property string stem
    property int columns: 10
    property int rows: 1
    property int cellWidth: 38
    property int cellHeight: 40
    // Stands before every label, as a window's hundreds digit does.
    property string labelPrefix
    property alias face: faces.delegate
    property var cells: []

    width: columns * cellWidth
    height: rows * cellHeight

    Picture {
        width: block.width
        height: block.height
        source: Theme.art(block.rows === 1 ? "numbers/ten_across"
                        : block.columns === 1 ? "numbers/ten_down" : "numbers/hundred")
    }
    Repeater {
        id: maker

        model: block.columns * block.rows

        BetCell {
            required property int index

            objectName: block.stem + index
            x: index % block.columns * width
            y: Math.floor(index / block.columns) * height
            width: block.cellWidth
            height: block.cellHeight
            string_no: block.labelPrefix + (maker.model > 10 && index < 10 ? "0" : "") + index
        }
    }
    Instantiator {
        id: faces

        model: block.visible ? block.cells : []
    }
    // Over the faces. The game has the whole block drawn again when it changes every cell at
    // once: the renderer gathers one box far faster than the outlines of a hundred texts.
    RepaintArea {
        objectName: "all_cells"
        anchors.fill: parent
    }

    Component.onCompleted: cells = Array.from({ length: maker.count }, (_, index) => maker.itemAt(index))
}
