#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace tozaro::test {

/// A process that is stopped when this goes.
class Running : public QProcess {
public:
    Running(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment);
    ~Running() override;

    /// Everything that it has printed so far.
    QString output();

private:
    QByteArray output_;
};

/// Polls for up to `seconds` of real time.
bool eventually(const std::function<bool()>& condition, int seconds = 30);

/// A real X server with one screen of `size` pixels, with a real mouse and keyboard, and an empty
/// home folder.
class Desktop {
public:
    explicit Desktop(QSize size);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// For programs that are to run on it, with nothing of the user's in reach.
    [[nodiscard]] const QProcessEnvironment& environment() const { return environment_; }
    [[nodiscard]] QString home() const { return folder_.filePath("home"); }

    void click(QPointF point) const;
    /// Asks the window that is shown to close, as a window manager's close button or Alt+F4 does:
    /// with the message WM_DELETE_WINDOW, which leaves it to the program what to do.
    void askToClose() const;
    void type(const QString& text) const;
    [[nodiscard]] QImage picture() const;

private:
    void xdotool(const QStringList& arguments) const;
    /// Takes the number for this process alone, or tells that another has it.
    bool holdDisplay(int display);

    QTemporaryDir folder_;
    QProcessEnvironment environment_;
    int display_lock_ = -1;
    std::optional<Running> server_;
};

} // namespace tozaro::test
