// A starburst with the bonus multiplier, at any width. At 1 it reads "NO BONUS", or with `blankAtOne` nothing.
// Use: BonusBadge { objectName: "bonus_window"; width: 96 }; frame n shows multiplier n.
import QtQuick
import Tozaro
import Tozaro.Scene

Clip {
    id: badge

    property real multiplier: frame
    property bool blankAtOne: false
    readonly property bool hasBonus: multiplier > 1

    width: 96
    height: width

    Picture {
        width: badge.width
        height: badge.height
        visible: badge.hasBonus || !badge.blankAtOne
        source: Theme.art(badge.hasBonus ? "burst" : "wheel/hub")

        FitLabel {
            anchors.centerIn: parent
            width: badge.width * 0.64
            height: badge.height * 0.6
            color: badge.hasBonus ? Theme.ivory : Theme.muted
            minimumPixelSize: Theme.badgeMinimumSize
            font.family: Theme.narrowFont
            font.pixelSize: Math.max(1, badge.width * (badge.hasBonus ? 0.48 : 0.18))
            font.bold: true
            text: badge.hasBonus ? badge.multiplier + "×" : "NO\nBONUS"
        }
    }
}
