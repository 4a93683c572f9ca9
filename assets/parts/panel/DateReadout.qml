// The date that stands at the right of its picker's icon.
// Use: DateReadout { picker: fromPicker; caption: "FROM"; name: "fromDate" }.
import QtQuick
import Tozaro

Readout {
    required property Item picker

    x: picker.x + picker.width + 6
    y: picker.y
    width: 150
    stacked: true
}
