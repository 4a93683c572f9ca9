#pragma once

#include "platform/handle.h"

#include <QString>

namespace tozaro {

/// Control of the application and the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual void showFullScreen() = 0;
    /// The display neither dims nor locks from now until the program ends.
    virtual void keepAwake() = 0;
    virtual void openInBrowser(const QString& address) = 0;
    virtual void exit() = 0;
    /// Until the handle goes, a request from outside to end the program (the window system's
    /// close, a signal to terminate) calls `asked` instead, and the program goes on.
    virtual Handle whenAskedToEnd(Task asked) = 0;
};

} // namespace tozaro
