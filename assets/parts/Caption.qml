// Small spaced capitals that name a figure or a field.
// Use: Caption { text: "BALANCE" }.
import QtQuick
import Tozaro

Label {
    color: Theme.muted
    font.family: Theme.narrowFont
    font.pixelSize: Theme.captionSize
    font.bold: true
    font.letterSpacing: 1
}
