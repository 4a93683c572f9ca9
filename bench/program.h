#pragma once

#include <QProcess>
#include <QSize>

namespace tozaro::bench {

/// A child process on a screen of `screen` that nobody sees, with no loudspeaker, and kept away
/// from the user's own stores and keyring. It ends with this object. Failures throw.
class Program {
public:
    enum class Output { own, frame_log };

    Program(const QString& path, const QStringList& arguments, QSize screen,
            Output output = Output::own);
    ~Program();

    /// Waits for the next line that holds `text`.
    QString readLine(const QString& text = {});
    /// Waits for the next line, which is numbers with spaces between them.
    std::vector<double> readNumbers();

    /// In milliseconds, since its start.
    [[nodiscard]] double processorTime() const;
    [[nodiscard]] double peakMemory() const;

private:
    QProcess process_;
};

} // namespace tozaro::bench
