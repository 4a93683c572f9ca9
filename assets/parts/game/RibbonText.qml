// The words on a Ribbon; long ones shrink and wrap.
// Use: RibbonText { text: "LAST CHANCE" } in an item of the ribbon's size.
import QtQuick
import Tozaro

FitLabel {
    anchors.fill: parent
    anchors.leftMargin: 48
    anchors.rightMargin: 48
    anchors.topMargin: 4
    anchors.bottomMargin: 12
    wrapMode: Text.Wrap
    color: Theme.goldLight
    style: Text.Raised
    styleColor: Theme.well
    font.family: Theme.narrowFont
    font.pixelSize: Theme.ribbonSize
    font.bold: true
}
