#include "program.h"

#include "gauges.h"

#include <QTemporaryDir>

namespace tozaro::bench {
namespace {

constexpr int patience_ms = 60'000;

class Surroundings {
public:
    Surroundings() {
        QFile screens(folder_.filePath("screens.json"));
        screens.open(QIODevice::WriteOnly);
        screens.write(R"({"screens": [{"name": "kiosk", "width": 1366, "height": 768,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        variables.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName());
        variables.insert("QT_FORCE_STDERR_LOGGING", "1");
        variables.insert("SDL_AUDIODRIVER", "dummy");
        variables.insert("XDG_CONFIG_HOME", folder_.path());
        variables.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder_.filePath("no_bus"));
    }

    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();

private:
    QTemporaryDir folder_;
};

} // namespace

Program::Program(const QString& path, const QStringList& arguments, Output output) {
    static const Surroundings surroundings;
    QProcessEnvironment variables = surroundings.variables;
    if (output == Output::frame_log) {
        variables.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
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
