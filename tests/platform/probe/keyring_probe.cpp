// Does what its arguments say to one secret on the real platform, and ends at once:
// "read" prints it, "remove" removes it, and any other word is written.

#include "platform/system/system_platform.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QWindow>

#include <iostream>

int main(int argc, char** argv) {
    const QGuiApplication app(argc, argv);
    QWindow window;
    tozaro::SystemPlatform system(window);
    tozaro::Secrets& secrets = system.platform().secrets;

    for (const QString& word : QGuiApplication::arguments().mid(1)) {
        if (word == "read") {
            QEventLoop loop;
            const auto reading = secrets.read("player", "password", [&loop](const auto& secret) {
                std::cout << secret.value_or("nothing").toStdString() << ' ' << std::flush;
                loop.quit();
            });
            loop.exec();
        } else if (word == "remove") {
            secrets.remove("player", "password");
        } else {
            secrets.write("player", "password", word);
        }
    }
}
