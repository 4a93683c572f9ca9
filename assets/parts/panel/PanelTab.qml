// A tab of the info panel: frame 1 is idle; on frame 3 it stands taller and joins the page.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: tab

    property color accent
    property alias text: caption.text
    readonly property bool active: frame === 3

    width: 236
    height: 50
    frames: 3
    touchable: true
    clip: true

    Plate {
        y: tab.active ? 0 : 7
        width: tab.width
        height: tab.height + 12
        radius: 11
        trimColor: tab.active ? Theme.gold : Theme.dullTrim
        tint: tab.active ? tab.accent : tab.hovered ? Theme.tabHovered : Theme.tabIdle
        footTint: tab.active ? Qt.darker(tab.accent, 3.4) : Theme.plateDark
    }
    Label {
        id: caption

        objectName: "txt"
        y: tab.active ? 2 : 8
        width: tab.width
        height: tab.height - y
        color: tab.active ? Theme.ivory : Theme.muted
        font.family: Theme.narrowFont
        font.pixelSize: tab.active ? Theme.panelTabActiveSize : Theme.panelTabSize
        font.bold: true
        font.letterSpacing: 1
    }
}
