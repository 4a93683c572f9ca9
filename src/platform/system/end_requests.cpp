/*
 * Turns termination signals and the closing of the window into calls of one callback. A signal
 * handler writes the signal's number to a pipe, whose notifier wakes the event loop, and there
 * `readSignals` calls the callback as ordinary code; a close event reaches it through the event
 * filter. The pipe and the signal handlers belong to the whole process, so only one such object
 * may exist at a time. Signals that come while nobody listens stay in the pipe until `listen`
 * turns the notifier on.
 */
#include "platform/system/end_requests.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QWindow>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(device_log, "tozaro.device")

constexpr int caught[] = {SIGTERM, SIGINT, SIGHUP};

const char* nameOf(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return "SIGHUP";
    }
}

/// The self-pipe: a signal handler may do little more than write to it.
int pipe_ends[2] = {-1, -1};

void noteSignal(int signal) {
    // The handler may interrupt code that is about to read `errno`, and `write` can change it.
    const int saved = errno;
    const auto number = static_cast<char>(signal);
    // With the pipe full, enough requests are already waiting.
    [[maybe_unused]] const ssize_t written = write(pipe_ends[1], &number, 1);
    errno = saved;
}

} // namespace

EndRequests::EndRequests(QWindow& window) {
    if (pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("cannot make a pipe for the signals: %s", strerror(errno));
    notifier_ = std::make_unique<QSocketNotifier>(pipe_ends[0], QSocketNotifier::Read);
    notifier_->setEnabled(false);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readSignals(); });

    struct sigaction noting = {};
    noting.sa_handler = noteSignal;
    noting.sa_flags = SA_RESTART;
    sigemptyset(&noting.sa_mask);
    for (std::size_t index = 0; index < std::size(caught); ++index) {
        sigaction(caught[index], nullptr, &before_[index]);
        // A signal that the process was started to ignore, as nohup does with SIGHUP, stays
        // ignored.
        if (before_[index].sa_handler != SIG_IGN)
            sigaction(caught[index], &noting, nullptr);
    }
    window.installEventFilter(this);
}

EndRequests::~EndRequests() {
    // The old handlers come back before the pipe closes, so that no signal is written to a closed
    // descriptor. The notifier goes before it as well.
    for (std::size_t index = 0; index < std::size(caught); ++index)
        sigaction(caught[index], &before_[index], nullptr);
    notifier_.reset();
    for (int& end : pipe_ends)
        close(std::exchange(end, -1));
}

Handle EndRequests::listen(Task asked) {
    asked_ = std::move(asked);
    notifier_->setEnabled(true);
    return Handle([this] {
        asked_ = nullptr;
        notifier_->setEnabled(false);
    });
}

bool EndRequests::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::Close || !asked_)
        return false;
    // Ignoring the event and returning true keeps the window open; without a listener the close
    // takes its usual course.
    event->ignore();
    qCInfo(device_log) << "Asked to end by the window system";
    const Task asked = asked_; // which may stop listening
    asked();
    return true;
}

void EndRequests::readSignals() {
    char number = 0;
    // `asked_` is tested before reading, so if a call stops the listening, the signals not yet
    // read remain in the pipe. Once it is empty, the non-blocking read fails and ends the loop.
    while (asked_ && read(pipe_ends[0], &number, 1) == 1) {
        qCInfo(device_log) << "Asked to end by" << nameOf(number);
        const Task asked = asked_;
        asked();
    }
}

} // namespace tozaro
