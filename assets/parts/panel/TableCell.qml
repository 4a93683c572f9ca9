// A text of a TableRow that shrinks to its column.
// Use: TableCell { width: 120; text: entry.won ?? "" }.
import QtQuick
import Tozaro

FitLabel {
    height: 50
    leftPadding: 5
    rightPadding: 5
    font.family: Theme.narrowFont
}
