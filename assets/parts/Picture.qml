// An SVG drawn once at the size it has in the window; pictures of one source and size share it.
// Use: Picture { width: 40; height: 40; source: Theme.art("coin") }. Move or scale it, never resize.
import QtQuick
import Tozaro.Scene

Image {
    sourceSize.width: Math.max(1, Math.round(width * Display.scaleX))
    sourceSize.height: Math.max(1, Math.round(height * Display.scaleY))
}
