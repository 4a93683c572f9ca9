// A suit's pip, with a labelled frame for each suit.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: picture

    height: width
    visible: false
    labels: Theme.suits

    SuitPip {
        width: picture.width
        suit: Theme.suits[picture.frame - 1]
    }
}
