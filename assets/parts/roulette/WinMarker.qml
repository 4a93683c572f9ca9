// The marker on the drawn number; x and y are the middle of that number's box.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    objectName: "amr_win_tip"
    visible: false

    Picture {
        x: -50
        y: -70
        width: 100
        height: 140
        source: Theme.art("roulette/marker")
    }
}
