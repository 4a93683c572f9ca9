// The RULES tab. Each frame of `rules` is one game's page of the RuleBook.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro
import Tozaro.Scene

Item {
    id: view

    property color accent

    WhileShown {
        id: book

        sourceComponent: RuleBook {}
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

                readonly property var page: (book.item as RuleBook)?.pages[frame]

                objectName: "rules"
                width: pane.viewWidth
                height: sections.height
                frames: 13

                Loader {
                    id: sections

                    active: rules.page !== undefined
                    sourceComponent: RuleSections {
                        width: rules.width
                        sections: rules.page?.sections ?? []
                    }
                }
            }
        }
    }
    Loader {
        active: rules.page !== undefined
        sourceComponent: RuleSummary {
            height: view.height
            tint: Qt.darker(view.accent, 2)
            title: rules.page?.title ?? ""
            chips: rules.page?.chips ?? []
            facts: rules.page?.facts ?? []
        }
    }
}
