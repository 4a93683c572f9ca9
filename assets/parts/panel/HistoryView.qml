// The view of GAME HISTORY and UNCLAIMED TICKETS: days and paging, the tickets, and their actions.
pragma ComponentBehavior: Bound
import QtQuick
import Tozaro

Item {
    id: view

    property color accent
    readonly property int footY: height - 42

    DateRangePicker {
        id: fromPicker

        objectName: "rprtFrmCalendar"
    }
    DateReadout {
        picker: fromPicker
        caption: "FROM"
        name: "fromDate"
    }
    DateRangePicker {
        id: toPicker

        objectName: "rprtToCalendar"
        x: 216
    }
    DateReadout {
        picker: toPicker
        caption: "TO"
        name: "toDate"
    }
    ToggleSwitch {
        objectName: "history_all_enable_btn"
        x: 434
        y: 3
        text: "ALL TICKETS"
    }
    PanelButton {
        objectName: "btn_view"
        x: 594
        text: "VIEW"
    }
    PanelButton {
        objectName: "btn_refresh"
        x: 712
        text: "REFRESH"
    }
    PanelButton {
        objectName: "btn_prev"
        x: view.width - 282
        width: 96
        text: "PREV"
    }
    Readout {
        x: view.width - 180
        width: 78
        stacked: true
        caption: "PAGE"
        name: "page_num"
    }
    PanelButton {
        objectName: "btn_next"
        x: view.width - width
        width: 96
        text: "NEXT"
    }

    RowTable {
        id: tickets

        y: 50
        width: view.width
        height: view.footY - y - Theme.gap
        headings: ["TICKET ID", "DRAW", "START POINT", "PLAYED", "WON", "END", "END POINT", "STATUS",
                   "RESULT", "DRAW TIME", "TICKET TIME"]
        columnWidths: [160, 106, 122, 96, 104, 104, 122, 128, 110, 114, 114]
        row: TicketRow {
            table: tickets
        }
    }

    ToggleSwitch {
        objectName: "print_cancel_enable_btn"
        y: view.footY + 3
        width: 160
        text: "PRINT CANCEL"
    }
    ToggleSwitch {
        objectName: "print_claim_enable_btn"
        x: 168
        y: view.footY + 3
        text: "PRINT CLAIM"
    }
    Well {
        x: 326
        y: view.footY
        width: 398
        height: 42

        FitLabel {
            objectName: "info_txt"
            x: 8
            width: 382
            height: 42
            wrapMode: Text.Wrap
            color: Theme.notice
            font.family: Theme.narrowFont
            font.pixelSize: Theme.messageSize
            font.bold: true
        }
    }
    Row {
        x: view.width - width
        y: view.footY
        spacing: 6

        PanelButton {
            objectName: "btn_details"
            text: "DETAILS"
        }
        PanelButton {
            objectName: "btn_reprint"
            text: "REPRINT"
        }
        PanelButton {
            objectName: "btn_cancel"
            tint: Theme.red
            text: "CANCEL"
        }
        PanelButton {
            objectName: "btn_claim"
            tint: Theme.green
            text: "CLAIM"
        }
        PanelButton {
            objectName: "btn_allClaim"
            tint: Theme.green
            text: "ALL CLAIM"
        }
    }

    DetailsWindow {
        objectName: "betdetails_window"
        x: (view.width - width) / 2
        y: 46
        height: view.footY - y - 4
        visible: false
        accent: view.accent
    }
}
