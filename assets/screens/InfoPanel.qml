// The info panel. It lies over a game's play area and leaves both bars free.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: panel

    property color accent: Theme.red
    // The figures of the game's rules page, by page number.
    property var rules: ({})

    y: Theme.playTop
    width: Theme.stageWidth
    height: Theme.playHeight
    visible: false
    touchable: true

    Rectangle {
        anchors.fill: parent
        color: Qt.darker(panel.accent, 7)
    }
    Plate {
        x: 8
        y: 54
        width: panel.width - 16
        height: panel.height - y - 6
        radius: 12
        tint: Qt.darker(panel.accent, 3)
        footTint: Qt.darker(panel.accent, 5)
    }
    Repeater {
        model: [["result_btn", "RESULT"], ["history_btn", "GAME HISTORY"], ["unclaimed_btn", "UNCLAIMED TICKETS"],
                ["report_btn", "REPORT"], ["rules_btn", "RULES"]]

        PanelTab {
            required property int index
            required property var modelData

            objectName: modelData[0]
            x: 24 + index * (width + 4)
            y: 7
            height: active ? 50 : 47
            accent: panel.accent
            text: modelData[1]
        }
    }
    // No cross: the one just above it leaves the game.
    PanelButton {
        objectName: "close_btn"
        x: 1230
        y: 10
        height: 38
        lit: true
        tint: Theme.lacquer
        text: "BACK"
    }

    Item {
        id: page

        x: 24
        y: 71
        width: 1318
        height: 496

        ResultsView {
            objectName: "info_result"
            anchors.fill: page
            visible: false
            accent: panel.accent
        }
        HistoryView {
            objectName: "info_gamehistory"
            anchors.fill: page
            accent: panel.accent
        }
        ReportView {
            objectName: "info_report"
            anchors.fill: page
            visible: false
            accent: panel.accent
        }
        RulesView {
            objectName: "info_rules"
            anchors.fill: page
            visible: false
            accent: panel.accent
            figures: panel.rules
        }
    }

    Clip {
        id: loader

        objectName: "loader_mc"
        x: (panel.width - width) / 2
        y: 290
        width: 72
        height: 72
        frames: 24
        visible: false

        WhileShown {
            Spinner {
                width: loader.width
                height: loader.height
                step: loader.frame
            }
        }
    }
}
