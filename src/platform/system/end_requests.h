#pragma once

#include "platform/handle.h"

#include <QObject>

#include <csignal>
#include <memory>

class QSocketNotifier;
class QWindow;

namespace tozaro {

/// The requests to end the program that come from outside: the window system's close of the
/// window, and the signals SIGTERM, SIGINT and SIGHUP. A signal is only noted where it lands and
/// is told on the event thread. There is one of these at a time in a program.
class EndRequests : public QObject {
public:
    explicit EndRequests(QWindow& window);
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;
    ~EndRequests() override;

    /// Until the handle goes, each request calls `asked` and the window stays open. With nobody
    /// listening, a close goes ahead and a signal waits for the next listener.
    Handle listen(Task asked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readSignals();

    Task asked_;
    std::unique_ptr<QSocketNotifier> notifier_;
    /// What the signals did before, given back at the end. A signal that was ignored when the
    /// program started, as SIGHUP under nohup, stays ignored.
    struct sigaction before_[3] = {};
};

} // namespace tozaro
