// The colours, fonts, type sizes and spacing of every screen.
// Use: color: Theme.gold; font.pixelSize: Theme.bodySize; source: Theme.art("cards/heart").
pragma Singleton
import QtQuick

QtObject {
    readonly property int stageWidth: 1366
    readonly property int stageHeight: 768

    // Grounds
    readonly property color lacquer: "#6e1022"
    readonly property color felt: "#0f6b3f"
    readonly property color plate: "#2b141c"
    readonly property color plateDark: "#12080c"
    readonly property color well: "#0a0507"
    readonly property color shade: "#c0050204"

    // Trim
    readonly property color goldLight: "#fff0b8"
    readonly property color gold: "#e9c25f"
    readonly property color goldDark: "#8f6a22"
    readonly property color dullTrim: "#62564a"
    readonly property color hairline: "#55e9c25f"
    readonly property Gradient trim: Gradient {
        GradientStop { position: 0; color: "#fff0b8" }
        GradientStop { position: 0.35; color: "#dcae48" }
        GradientStop { position: 0.7; color: "#93671a" }
        GradientStop { position: 1; color: "#d9b055" }
    }

    // Text and signals
    readonly property color ivory: "#fff8e6"
    readonly property color muted: "#c4b394"
    readonly property color dim: "#94897c"
    readonly property color ink: "#17151c"
    readonly property color notice: "#ffd98a"
    readonly property color red: "#d0182e"
    readonly property color green: "#1c9a4b"
    readonly property color amber: "#e8961c"
    readonly property color blue: "#2567c9"

    // One accent for each game
    readonly property color monoAccent: "#ea5a14"
    readonly property color doubleAccent: "#1596b0"
    readonly property color tripleAccent: "#8440d4"
    readonly property color card12Accent: "#cf2440"
    readonly property color card16Accent: "#2c68dc"
    readonly property color card20Accent: "#c9308f"
    readonly property color card24Accent: "#7f9c1e"
    readonly property color card52Accent: "#12a085"
    readonly property color rouletteAccent: "#179a4e"

    // Both sans faces have tabular figures; the display face is for names and headings only.
    readonly property string textFont: "Roboto"
    readonly property string narrowFont: "Roboto Condensed"
    readonly property string displayFont: "Caladea"

    readonly property int captionSize: 12
    readonly property int smallSize: 15
    readonly property int bodySize: 18
    readonly property int figureSize: 24
    readonly property int titleSize: 32
    readonly property int heroSize: 72

    readonly property int gap: 8
    readonly property int margin: 24
    readonly property int radius: 8
    readonly property int touchSize: 36

    // The bands of a game screen
    readonly property int playTop: 56
    readonly property int playHeight: 588
    readonly property int playBottom: playTop + playHeight

    function art(name: string): string {
        return "qrc:/Tozaro/art/" + name + ".svg";
    }

    // The colour of the largest chip that the amount holds.
    function chipColor(amount: real): color {
        return amount >= 1000 ? "#c99a12" : amount >= 500 ? "#7b34c4" : amount >= 100 ? "#24222a"
             : amount >= 50 ? "#e2691a" : amount >= 20 ? "#12924a" : amount >= 10 ? "#1f62d0"
             : amount >= 5 ? "#d0182e" : amount >= 2 ? "#e0559d" : "#7d8896";
    }

    readonly property var suits: ["heart", "spade", "diamond", "club"]

    function suitColor(suit: string): color {
        return suit === "heart" || suit === "diamond" ? red : ink;
    }
}
