// A GoldButton of the info panel, whose caption is named `txt`.
import QtQuick
import Tozaro

GoldButton {
    width: 112
    height: 42
    tint: Theme.blue
    captionName: "txt"
}
