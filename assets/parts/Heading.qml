// A name or title in the gold display face; it shrinks to fit and needs a width and a height.
// Use: Heading { width: 300; height: 44; text: "Change Password" }.
import QtQuick
import Tozaro

FitLabel {
    color: Theme.goldLight
    style: Text.Raised
    styleColor: Theme.well
    font.family: Theme.displayFont
    font.pixelSize: Theme.titleSize
    font.bold: true
}
