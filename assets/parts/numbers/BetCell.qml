// A cell of a CellBlock: frame 1 is empty, 2 lit with its `stake`, 3 the result light.
// There are over a thousand on one screen, so it draws nothing itself: a CellFace does.
import Tozaro.Scene

Clip {
    property string string_no
    property int stake
    // Set when the cell is first to glow.
    property bool hasGlow

    frames: 3
    touchable: true
}
