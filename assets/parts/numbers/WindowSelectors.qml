// The tabs of Durizi Duruza's ten windows: frame 2 is the one shown, frame 3 another that holds stakes.
// `tpl_window_border` frames the tab of window n at frame n + 1.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: tabs

    readonly property int tabWidth: 42

    Repeater {
        model: 10

        Clip {
            id: tab

            required property int index

            objectName: "tripple_select_" + index
            x: index * width
            width: tabs.tabWidth
            height: 46
            frames: 3
            touchable: true

            Plate {
                x: 1
                y: 1
                width: tab.width - 2
                height: tab.height - 2
                radius: 6
                trimWidth: 2
                trimColor: tab.frame === 1 ? Theme.dullTrim : Theme.gold
                tint: [Qt.darker(Theme.tripleAccent, 2.6), Qt.lighter(Theme.tripleAccent, 1.15), Theme.lacquer][tab.frame - 1]
            }
            Label {
                objectName: "no_txt"
                width: tab.width
                height: tab.frame === 3 ? 32 : tab.height
                font.family: Theme.narrowFont
                font.pixelSize: Theme.windowTabSize
                font.bold: true
                text: tab.index + "00"
            }
            Picture {
                x: 13
                y: 26
                width: 16
                height: 16
                visible: tab.frame === 3
                source: Theme.art("coin")
            }
        }
    }
    Clip {
        id: marker

        objectName: "tpl_window_border"
        frames: 10

        RoundedRectangle {
            x: (marker.frame - 1) * tabs.tabWidth - 1
            y: -1
            width: tabs.tabWidth + 2
            height: 48
            radius: 8
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 3
        }
    }
}
