// The root of a game screen: ground and both bars. Children use stage coordinates, y = 56 to 644.
// Use: GameTable { title; accent; prefix: "card12"; chipValues; countdown: ...; betButtons: [...] }.
import QtQuick
import Tozaro

Item {
    id: table

    property string title
    property color accent: Theme.red
    property color groundColor: Qt.darker(accent, 2.1)
    // The info panel lies over the play area.
    property bool covered

    // Set by the game. The controls that work only during betting look dead without it.
    property bool bettingOpen

    // The objectNames. Those built on `prefix` follow the card games; set the ones that differ.
    property string prefix
    property string lobbyName: prefix + "_btn_Close"
    property string closeName: prefix + "_btn_Close_small"
    property string nextDrawName: prefix + "_DrawTime"
    property string balanceName: "balance_txt"
    property string stakeName: "totalBet_txt"
    property string winName: "win_txt"
    property string messageName: prefix + "_info_txt"
    property string infoName: prefix + "_info_btn"
    property string claimTextName: prefix + "_claim_txt"
    property string claimName: prefix + "_claim_btn"
    property string printName: prefix + "_print_enable_btn"
    property string autoClaimName: prefix + "_autoclaim_enable_btn"

    // Up to nine chips: chip_0, chip_1, ..., or with a `chipStem`, that stem and the chip's value.
    property var chipValues: []
    property string chipStem
    property string chipCaptionName: "value_txt"

    // Slots: 200 x 52 in the middle of the top bar; 170 x 42 at its right; up to five BetButtons.
    property alias countdown: top.countdown
    property alias extras: top.extras
    property alias betButtons: bottom.betButtons

    // For a game that does not write the message line itself.
    property alias messageText: bottom.messageText

    width: Theme.stageWidth
    height: Theme.stageHeight

    // A child with z: -1, such as a glow, lies on the ground but under the bars.
    Ground {
        z: -2
        color: table.groundColor
    }
    TopBar {
        id: top

        title: table.title
        accent: table.accent
        lobbyName: table.lobbyName
        closeName: table.closeName
        nextDrawName: table.nextDrawName
    }
    BottomBar {
        id: bottom

        accent: table.accent
        bettingOpen: table.bettingOpen
        balanceName: table.balanceName
        stakeName: table.stakeName
        winName: table.winName
        messageName: table.messageName
        infoName: table.infoName
        claimTextName: table.claimTextName
        claimName: table.claimName
        printName: table.printName
        autoClaimName: table.autoClaimName
        chipValues: table.chipValues
        chipStem: table.chipStem
        chipCaptionName: table.chipCaptionName
    }
}
