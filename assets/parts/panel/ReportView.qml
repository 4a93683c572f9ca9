// The REPORT tab: two days, and the account's figures on a sheet of paper.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Item {
    id: view

    property color accent
    readonly property int lineTop: 44
    readonly property int linePitch: 51

    component Figure: FitLabel {
        id: figure

        // Coloured as a ticket's status of this look, if it has one.
        property string statusLook

        width: 400
        height: 51
        horizontalAlignment: Text.AlignRight
        color: Theme.statusColors[figure.statusLook] ?? Theme.ink
        font.pixelSize: Theme.reportFigureSize
        font.bold: true
    }

    QueryCard {
        accent: view.accent
        title: "Account Report"
        note: "Your sales and wins in this game, from the first day to the last."
    }
    DateRangePicker {
        id: fromPicker

        objectName: "rprtFrmCalendar"
        x: 98
        y: 110
    }
    DateReadout {
        picker: fromPicker
        width: 156
        caption: "FROM"
        name: "fromDate"
    }
    DateRangePicker {
        id: toPicker

        objectName: "rprtToCalendar"
        x: 98
        y: 166
    }
    DateReadout {
        picker: toPicker
        width: 156
        caption: "TO"
        name: "toDate"
    }
    PanelButton {
        objectName: "btn_view"
        x: 98
        y: 230
        width: 99
        height: 48
        text: "VIEW"
    }
    PanelButton {
        objectName: "btn_print"
        x: 203
        y: 230
        width: 99
        height: 48
        tint: Theme.green
        text: "PRINT"
    }
    FitLabel {
        objectName: "message_txt"
        x: 30
        y: 290
        width: 340
        height: 36
        color: Theme.notice
    }

    Item {
        id: sheet

        x: 412
        width: view.width - x
        height: view.height

        WhileShown {
            OrnatePlate {
                width: sheet.width
                height: sheet.height
                tint: Theme.paper
                footTint: Theme.paperFoot
                trimColor: Theme.paperTrim

                Repeater {
                    model: ["PLAYER", "SALES", "WINS", "CLAIMED", "UNCLAIMED", "END", "COMMISSION", "NET TO PAY"]

                    Rectangle {
                        id: line

                        required property int index
                        required property string modelData
                        readonly property bool isTotal: index === 7

                        x: 84
                        y: view.lineTop + index * view.linePitch
                        width: sheet.width - 2 * x
                        height: view.linePitch
                        color: isTotal ? Theme.paperTotal : index % 2 ? Theme.paperStripe : "transparent"

                        Caption {
                            x: 20
                            height: line.height
                            color: line.isTotal ? Theme.ink : Theme.paperInk
                            font.pixelSize: Theme.reportCaptionSize
                            text: line.modelData
                        }
                        Rectangle {
                            y: line.height - height
                            width: line.width
                            height: line.index === 0 || line.index >= 6 ? 2 : 1
                            color: height === 2 ? Theme.goldDark : Theme.paperRule
                        }
                    }
                }
            }
        }
        Item {
            objectName: "datas"
            x: sheet.width - 504
            y: view.lineTop
            visible: false

            Repeater {
                model: ["txt_name", "txt_play", "txt_win", "txt_claim", "txt_unclaim", "txt_end", "txt_comm", "txt_ntp"]

                Figure {
                    required property int index
                    required property string modelData

                    objectName: modelData
                    y: index * view.linePitch
                }
            }
        }
    }
}
