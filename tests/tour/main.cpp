// What ./run shows where there is no display: the terminal plays a winning round of each game by
// itself, off screen and on a virtual clock, against the practice server's core. Given a window
// size, such as 1920x1080, it plays in a window of that size, and its screenshots say so in their
// names, as they do the device pixel ratio (QT_SCALE_FACTOR=2) if it is not 1.

#include "support/known_games.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>

#include <iostream>

namespace tozaro::test {
namespace {

void tell(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

/// What the screenshots' names begin with.
QString tour_name = "tour";

void visitPanel(Terminal& t, const KnownGame& game) {
    t.tap(game.prefix + "_info_btn");
    for (const QString tab : {"history", "unclaimed", "result", "report", "rules"}) {
        t.tap(game.panel + '.' + tab + "_btn");
        t.screenshot(tour_name + "-panel-" + tab);
    }
    t.tap(game.panel + ".close_btn");
    tell("  opened the five tabs of the info panel");
}

void playRound(Terminal& t, const KnownGame& game) {
    t.enter(game.code, 30);
    t.server.casino.arrangeNextDraw(game.code, game.winner, 2);
    t.tap(game.spot, 5);
    t.screenshot(tour_name + '-' + game.name + "-1-stakes");
    const QString staked = t.text(game.total_txt);
    t.tap(game.bet_btn);
    tell(game.name + ": staked " + staked + ", \"" + t.text(game.message_txt) + '"');

    t.waitUntilLeft(0);
    t.wait(2s);
    t.screenshot(tour_name + '-' + game.name + "-2-spin");
    t.waitFor([&] { return t.shown(game.win_popup); });
    t.wait(700ms);
    t.screenshot(tour_name + '-' + game.name + "-3-win");
    const QString won = t.text(game.win_popup + ".win_txt");
    t.waitFor([&] { return !t.shown(game.win_popup) && isBettingOpen(t); });
    tell("  won " + won + ", balance " + t.text(game.balance_txt));
    EXPECT_NEAR(t.text(game.balance_txt).toDouble(), t.server.casino.balance(), 0.005);
}

void tour(QSize window) {
    Terminal t{{.window = window}};
    t.start();
    if (window != Stage::size)
        tour_name += QString("-%1x%2").arg(window.width()).arg(window.height());
    if (const qreal ratio = t.window().devicePixelRatio(); ratio != 1)
        tour_name += QString("-at%1").arg(ratio);
    t.screenshot(tour_name + "-login");
    t.logIn();
    const QString folder = QFileInfo(t.screenshot(tour_name + "-lobby")).path();
    tell("Logged in: \"" + t.text("player_name_txt") + "\", balance " +
         t.text("player_credit_txt"));
    for (const KnownGame& game : knownGames()) {
        playRound(t, game);
        if (&game == &knownGames().back())
            visitPanel(t, game);
        t.tap(game.close_btn);
    }
    t.tap("closeFromLobby");
    EXPECT_TRUE(t.device.exited);
    tell("Logged out. The screenshots are " + folder + '/' + tour_name + "-*.png");
}

} // namespace
} // namespace tozaro::test

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    tozaro::Stage::chooseRenderer();
    const QStringList size = app.arguments().value(1).split('x');
    tozaro::test::tour(size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt())
                                        : tozaro::Stage::size);
    return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
