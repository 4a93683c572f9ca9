// A dark recess with a gold hairline: the ground of a figure, a message or a list.
// Use: Well { width: 200; height: 36 }.
import QtQuick
import Tozaro.Scene
import Tozaro

RoundedRectangle {
    radius: 6
    color: Theme.well
    border.color: Theme.hairline
}
