// Draws one QML file of the assets into a picture, for work on the art:
//   preview screens/Lobby.qml lobby.png changePwd_window.visible=true border_mc.frame=2
// TOZARO_PREVIEW_SIZE=1920x1080 picks another window size.

#include "platform/manual_clock.h"
#include "scene/stage.h"

#include <QGuiApplication>
#include <QQuickWindow>

using namespace tozaro;

// Loads a QML scene into an offscreen window, applies the command line's property settings in
// order, then saves one grabbed frame; returns 2 for too few arguments and 1 if saving fails.
int main(int argc, char** argv) {
    // Must precede the application object, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        qWarning("usage: preview FILE.qml PICTURE.png [object.property=value ...]");
        return 2;
    }

    Stage::chooseRenderer();
    QQuickWindow window;
    const QStringList size = qEnvironmentVariable("TOZARO_PREVIEW_SIZE", "1366x768").split('x');
    window.resize(size.first().toInt(), size.last().toInt());
    ManualClock clock;
    Scheduler scheduler(clock);
    Stage stage(window, scheduler);
    const Scenery scenery = stage.load(arguments[1]);

    for (const QString& setting : arguments.mid(3)) {
        const QString target = setting.section('=', 0, 0);
        // "a.b.visible=true" gives path "a.b" and property "visible"; a bare "visible=true" leaves
        // the path empty and so addresses the root.
        const QString path = target.section('.', 0, -2);
        const Object object = path.isEmpty() ? scenery.root() : scenery.root()[path];
        // Everything after the first '=' is the value, so "a.text=x=y" sets "x=y".
        object.set(qPrintable(target.section('.', -1)), setting.section('=', 1));
    }
    window.show();
    QGuiApplication::processEvents();
    return window.grabWindow().save(arguments[2]) ? 0 : 1;
}
