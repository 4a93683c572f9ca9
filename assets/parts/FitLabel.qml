// A Label that shrinks from font.pixelSize until it fits; it needs a width and a height.
// Add wrapMode: Text.Wrap for a message that may take several lines.
import QtQuick
import Tozaro

Label {
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.fitMinimumSize
    elide: Text.ElideRight
}
