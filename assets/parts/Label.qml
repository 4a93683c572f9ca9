// Plain text in the house font, centred in its box; markup in `text` is shown letter for letter.
// Use: Label { text: "STAKE" }. FitLabel shrinks to its box.
import QtQuick
import Tozaro

Text {
    textFormat: Text.PlainText
    color: Theme.ivory
    font.family: Theme.textFont
    font.pixelSize: Theme.bodySize
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
