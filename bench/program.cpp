/*
 * Runs a child process in a prepared environment and reads its output line by line. The
 * environment is built once, from this process's own, and shared by all children; each adds the
 * screen it is to see and, on request, Qt's log of frames. Reading blocks until a line arrives,
 * and throws when the child stays silent or ends.
 */
#include "program.h"

#include "gauges.h"

#include <QTemporaryDir>

namespace tozaro::bench {
namespace {

constexpr int patience_ms = 60'000;

class Surroundings {
public:
    Surroundings() {
        variables_.insert("QT_FORCE_STDERR_LOGGING", "1");
        variables_.insert("SDL_AUDIODRIVER", "dummy");
        variables_.insert("XDG_CONFIG_HOME", folder_.path());
        variables_.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder_.filePath("no_bus"));
    }

    [[nodiscard]] QProcessEnvironment variables(QSize screen) const {
        const QString name = QString("screen%1x%2.json").arg(screen.width()).arg(screen.height());
        QFile screens(folder_.filePath(name));
        // Written once for each size, as screen1920x1080.json for example; the file is closed on
        // return, before the child that reads it starts.
        if (!screens.exists()) {
            screens.open(QIODevice::WriteOnly);
            screens.write(QString(R"({"screens": [{"name": "kiosk", "width": %1, "height": %2,
                                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                              .arg(screen.width())
                              .arg(screen.height())
                              .toUtf8());
        }
        QProcessEnvironment variables = variables_;
        variables.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName());
        return variables;
    }

private:
    QTemporaryDir folder_;
    QProcessEnvironment variables_ = QProcessEnvironment::systemEnvironment();
};

} // namespace

Program::Program(const QString& path, const QStringList& arguments, QSize screen, Output output) {
    static const Surroundings surroundings;
    QProcessEnvironment variables = surroundings.variables(screen);
    if (output == Output::frame_log) {
        variables.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        // Qt logs to standard error while readLine() reads standard output, so the two are joined.
        process_.setProcessChannelMode(QProcess::MergedChannels);
    }
    process_.setProcessEnvironment(variables);
    process_.start(path, arguments);
}

Program::~Program() {
    process_.kill();
    process_.waitForFinished();
}

QString Program::readLine(const QString& text) {
    // Lines already buffered are taken first, as waiting for new data would not report them. The
    // limit is for each wait, not for the whole call, and half a line just leads to another wait.
    while (process_.canReadLine() || process_.waitForReadyRead(patience_ms)) {
        if (!process_.canReadLine())
            continue;
        if (QString line = process_.readLine().trimmed(); line.contains(text))
            return line;
    }
    throw std::runtime_error(process_.program().toStdString() + " did not answer. " +
                             process_.readAllStandardError().toStdString());
}

std::vector<double> Program::readNumbers() {
    std::vector<double> numbers;
    // A line "412.5 380" gives {412.5, 380}; a word that is no number becomes 0 without an error.
    for (const QString& word : readLine().split(' '))
        numbers.push_back(word.toDouble());
    return numbers;
}

double Program::processorTime() const {
    clockid_t clock{};
    if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) != 0)
        throw std::runtime_error("cannot read the processor time of a process");
    return readClock(clock);
}

double Program::peakMemory() const {
    return memoryOf(process_.processId(), "VmHWM");
}

} // namespace tozaro::bench
