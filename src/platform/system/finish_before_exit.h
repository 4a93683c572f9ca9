#pragma once

#include "platform/scheduler.h"

#include <QCoreApplication>

namespace tozaro {

/// Runs the event loop until `finished` holds, for two seconds at most. Only for the end of the
/// program, when the screens are gone and what was begun last would otherwise be lost.
inline void finishBeforeExit(Scheduler& scheduler, const std::function<bool()>& finished) {
    bool too_late = false;
    const Handle limit = scheduler.after(2s, [&too_late] { too_late = true; });
    while (!finished() && !too_late)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        QEventLoop::ExcludeUserInputEvents);
}

} // namespace tozaro
