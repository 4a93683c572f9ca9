// The RULES tab. Each frame of `rules` is one game's page of the RuleBook; `figures` holds, by page
// number, the figures of the page that this panel's game shows.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: view

    property color accent
    property var figures: ({})
    readonly property var page: book.page(rules.frame, figures[rules.frame])

    RuleBook {
        id: book
    }
    WhileShown {
        RuleSummary {
            height: view.height
            tint: Qt.darker(view.accent, 2)
            title: view.page.title
            chips: view.page.chips
            facts: view.page.facts
        }
    }
    Well {
        x: 412
        width: view.width - x
        height: view.height
        border.color: Theme.goldDark

        ScrollPane {
            id: pane

            anchors.fill: parent
            anchors.margins: 2
            contentHeight: rules.height

            Clip {
                id: rules

                objectName: "rules"
                width: pane.viewWidth
                height: childrenRect.height
                frames: 13

                WhileShown {
                    RuleSections {
                        width: rules.width
                        sections: view.page.sections
                    }
                }
            }
        }
    }
}
