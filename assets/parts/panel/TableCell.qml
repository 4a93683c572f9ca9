// A text of a TableRow that shrinks to its column. It holds no more of a text than it can show.
// Use: TableCell { objectName: "txt_won"; width: 120; FittedText.text: entry.txt_won ?? "" }.
import QtQuick
import Tozaro

FitLabel {
    height: 50
    leftPadding: 5
    rightPadding: 5
    font.family: Theme.narrowFont
}
