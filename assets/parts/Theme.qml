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
    // A recess that controls sit in: the chip tray, the socket of a button that comes and goes.
    readonly property color hollow: "#80000000"
    readonly property color pressedShade: "#28000000"
    // The spent part of a countdown bar.
    readonly property color barTrack: "#33262a"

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

    // Buttons and tabs
    readonly property color buttonOffTint: "#2b2628"
    readonly property color buttonOffFoot: "#1b1719"
    readonly property color buttonSheen: "#22ffffff"
    readonly property color captionShadow: "#90000000"
    readonly property color tabIdle: "#2f2329"
    readonly property color tabHovered: "#43323a"
    readonly property color tileShadow: "#60000000"
    readonly property color tileGlow: "#90ffd465"
    readonly property color lobbyTabMarker: "#80ffd465"
    // The prompts are dark grey and typed text is white: both must read on the login fields.
    readonly property color fieldGround: "#9c8459"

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

    // Boards and wheels
    readonly property color cardGround: "#12ffffff"
    readonly property color cardBorder: "#24e9c25f"
    readonly property color cardLitGround: "#38ffe9a8"
    readonly property color digitWindowTint: "#4aa3ff"
    readonly property color digitWindowFoot: "#123f9c"

    // The info panel's lists and the report's sheet of paper
    readonly property color headingTop: "#5a4318"
    readonly property color headingFoot: "#2a1d0b"
    readonly property color rowStripe: "#1c1216"
    readonly property color rowRule: "#22e9c25f"
    // A row that stands out: the selected ticket, a stake that won.
    readonly property color rowMark: "#47340f"
    readonly property color statusGround: "black"
    // A ticket's status by its look (panel/status_looks.h), and the report's unclaimed wins.
    readonly property var statusColors: ({
        pending: "#0066ff", noWin: "#ffcc66", done: "#00cc00", cancelled: "#ff0000", settled: "black"
    })
    readonly property color paper: "#fffaf0"
    readonly property color paperFoot: "#eadcba"
    readonly property color paperTrim: "#c79a35"
    readonly property color paperInk: "#5d4a2a"
    readonly property color paperStripe: "#148f6a22"
    readonly property color paperRule: "#408f6a22"
    readonly property color paperTotal: "#88e9c25f"

    // The date picker is a plain calendar, in colours of its own.
    readonly property color calendarInk: "black"
    readonly property color calendarLink: "#1f5699"
    readonly property color calendarShadow: "#16000000"
    readonly property color calendarGround: "#dbe5f3"
    readonly property color calendarBorder: "#8295aa"
    readonly property color calendarGrid: "#808080"
    readonly property color calendarDay: "white"
    readonly property color calendarRange: "#fdecd1"
    readonly property color calendarSelected: "#ffa500"
    readonly property color calendarToday: "#ff0000"
    readonly property color calendarButton: "#f3f3f3"
    readonly property color calendarButtonPressed: "#dcdcdc"
    readonly property color calendarButtonBorder: "#9fa3a5"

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

    // The sizes of one kind of text each, shared by the screens
    readonly property int messageSize: 20
    readonly property int noticeSize: 20
    readonly property int fieldSize: 22
    readonly property int buttonSize: 20
    // BET, and LOGIN.
    readonly property int actionButtonSize: 26
    // The × of ×2 and ×3.
    readonly property int multiplySize: 28
    readonly property int removeToggleSize: 16
    readonly property int compactReadoutSize: 20
    readonly property int ribbonSize: 30
    readonly property int countdownSize: 34
    readonly property int clockSize: 38
    readonly property int winHeadingSize: 44
    readonly property int winFigureSize: 92
    readonly property int historyCaptionSize: 14
    readonly property int historyTimeSize: 14
    // The least that a label shrinks to so that its text fits, and a bonus badge's figure.
    readonly property int fitMinimumSize: 8
    readonly property int badgeMinimumSize: 5

    // The lobby
    readonly property int playerNameSize: 22
    readonly property int lobbyMessageSize: 22
    readonly property int lobbyTabSize: 20
    readonly property int tileNameSize: 28
    readonly property int tileBlurbSize: 14
    readonly property int tileSealSize: 32

    // The card games: the wheel's hub and ranks, a card's corner index, the line bets' signs
    // (a suit's roundel is as large as a rank's type) and the random picks
    readonly property int hubCardCountSize: 60
    readonly property int rankSize: 56
    readonly property int rankCrowdedSize: 50
    readonly property int cardIndexSize: 34
    readonly property int cardIndexLongSize: 30
    readonly property int suitSignSize: 42
    readonly property int rankSignSize: 52
    readonly property int rowSignSize: 38
    readonly property int columnSignSize: 30
    readonly property int narrowColumnSignSize: 24
    readonly property int pickSize: 26
    readonly property int narrowPickSize: 20

    // The digit games' cells and the captions over their rows
    readonly property int boardCaptionSize: 14
    readonly property int cellLabelSize: 19
    readonly property int cellStakeSize: 16
    readonly property int windowTabSize: 19

    // The info panel
    readonly property int panelTabSize: 19
    readonly property int panelTabActiveSize: 22
    readonly property int noteSize: 16
    readonly property int stampTimeSize: 17
    readonly property int stampDateSize: 14
    readonly property int detailsSize: 22
    readonly property int reportCaptionSize: 20
    readonly property int reportFigureSize: 26
    readonly property int ruleFigureSize: 20
    readonly property int calendarSize: 11
    readonly property int calendarWeekdaySize: 10

    readonly property int gap: 8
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
