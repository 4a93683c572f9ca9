#include "end_to_end/desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

namespace tozaro::test {

Running::Running(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment) {
    setProcessEnvironment(environment);
    setProcessChannelMode(MergedChannels);
    setWorkingDirectory("/");
    start(program, arguments);
    EXPECT_TRUE(waitForStarted()) << program.toStdString();
}

Running::~Running() {
    terminate();
    waitForFinished();
}

QString Running::output() {
    waitForReadyRead(0);
    output_ += readAll();
    return QString::fromUtf8(output_);
}

bool eventually(const std::function<bool()>& condition, int seconds) {
    const QDeadlineTimer deadline{std::chrono::seconds(seconds)};
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

Desktop::Desktop()
    : server_("Xvfb",
              {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nocursor", "-noreset", "-fbdir",
               folder_.path()},
              QProcessEnvironment::systemEnvironment()) {
    // When it is ready, the server prints the number of the display that it found free.
    const auto display = [this] { return server_.output().section('\n', -2, -2); };
    EXPECT_TRUE(eventually([&] { return !display().isEmpty() && display()[0].isDigit(); }))
        << server_.output().toStdString();
    QDir().mkdir(home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment_.insert("DISPLAY", ':' + display());
    environment_.insert("HOME", home());
    environment_.insert("XDG_RUNTIME_DIR", home());
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    environment_.insert("LANG", "C.UTF-8");
    for (const char* name : {"PATH", "TZ", "LSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name))
            environment_.insert(name, qEnvironmentVariable(name));
    }
}

void Desktop::click(QPointF point) const {
    const QPoint pixel = point.toPoint();
    xdotool({"mousemove", QString::number(pixel.x()), QString::number(pixel.y()), "click", "1"});
}

void Desktop::type(const QString& text) const {
    xdotool({"type", text});
}

void Desktop::xdotool(const QStringList& arguments) const {
    Running tool("xdotool", arguments, environment_);
    tool.waitForFinished();
    EXPECT_EQ(tool.exitCode(), 0) << tool.output().toStdString();
}

QImage Desktop::picture() const {
    QFile file(folder_.filePath("Xvfb_screen0"));
    file.open(QIODevice::ReadOnly);
    const QByteArray dump = file.readAll();
    // The file is an X window dump: a header of 32-bit words, a colour table, then the pixels.
    const auto word = [&](qsizetype index) {
        return qFromBigEndian<int>(dump.constData() + 4 * index);
    };
    const int width = word(4);
    const int height = word(5);
    const qsizetype line = word(12);
    const auto* pixels =
        reinterpret_cast<const uchar*>(dump.constData() + dump.size() - line * height);
    return QImage(pixels, width, height, line, QImage::Format_RGB32).copy();
}

} // namespace tozaro::test
