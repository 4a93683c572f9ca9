#include "games/all_games.h"
#include "platform/system/system_platform.h"
#include "shell/root.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

using namespace tozaro;

int main(int argc, char** argv) {
    const QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("Tozaro");
    QGuiApplication::setDesktopFileName("tozaro");
    Stage::chooseRenderer();

    // The window has its final size before any art is made, so that each picture is drawn once.
    QQuickWindow window;
    window.setGeometry(window.screen()->geometry());

    SystemPlatform system(window);
    PrintHooks printer;
    Root root(system.platform(), window, TOZARO_UPDATE_SERVER, allGames(printer));
    root.stage.prepareScreens();
    return QGuiApplication::exec();
}
