// The look of the BetCell `modelData`: its label, `no_txt`, over its stake, `value_txt`.
// Use: CellBlock { face: CellFace { labelSize: 21 } }.
import QtQuick
import Tozaro
import Tozaro.Scene

Picture {
    id: face

    required property BetCell modelData
    property int labelSize: Theme.cellLabelSize
    property int stakeSize: Theme.cellStakeSize
    readonly property int look: modelData.frame
    readonly property bool staked: modelData.stake > 0

    parent: modelData
    width: modelData.width
    height: modelData.height
    // Spares the pointer a search through the texts.
    enabled: false
    source: look === 1 ? "" : Theme.art(look === 3 ? "numbers/cell_winning"
                                      : staked ? "numbers/cell_staked" : "numbers/cell_lit")

    Label {
        objectName: "no_txt"
        y: face.look === 2 ? 1 : 0
        width: face.width
        height: face.look === 2 ? face.height / 2 : face.height
        color: face.look === 1 ? Theme.ivory : Theme.ink
        font.family: Theme.narrowFont
        font.pixelSize: face.look === 2 ? Math.min(face.labelSize, face.height * 0.44) : face.labelSize
        font.bold: true
        text: face.modelData.string_no
    }
    Label {
        objectName: "value_txt"
        y: face.height / 2 - 1
        width: face.width
        height: face.height / 2
        visible: face.look === 2
        font.family: Theme.narrowFont
        font.pixelSize: face.stakeSize
        font.bold: true
        text: face.modelData.stake
    }
}
