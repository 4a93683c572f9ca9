// Betting cells named `stem` + 0, 1, ... on one picture of their grounds, in rows of `columns`.
// A cell is a bare BetCell; its `face`, a CellFace, exists only while the block shows.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

CellMaker {
    id: block

    property alias color: ground.color
    property alias face: faces.delegate

    width: block.columns * block.cellWidth
    height: block.rows * block.cellHeight

    Rectangle {
        id: ground

        width: block.width
        height: block.height
    }
    Picture {
        width: block.width
        height: block.height
        source: Theme.art(block.rows === 1 ? "numbers/ten_across"
                        : block.columns === 1 ? "numbers/ten_down" : "numbers/hundred")
    }
    Instantiator {
        id: faces

        model: block.visible ? block.cells : []
    }
    // The cells come over these, and over the cells their "all_cells": the game has the whole
    // block drawn again when it changes every cell at once, since the renderer gathers one box far
    // faster than the outlines of a hundred texts.
}
