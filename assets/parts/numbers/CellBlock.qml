// Betting cells named `stem` + 0, 1, ... on one picture of their grounds, in rows of `columns`.
// A cell is a bare BetCell; its `face`, a CellFace, exists only while the block shows.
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
    readonly property var cells: maker.cells

    width: columns * cellWidth
    height: rows * cellHeight

    Picture {
        width: block.width
        height: block.height
        source: Theme.art(block.rows === 1 ? "numbers/ten_across"
                        : block.columns === 1 ? "numbers/ten_down" : "numbers/hundred")
    }
    CellMaker {
        id: maker

        stem: block.stem
        columns: block.columns
        rows: block.rows
        cellWidth: block.cellWidth
        cellHeight: block.cellHeight
        labelPrefix: block.labelPrefix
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
}
