#pragma once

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
};

} // namespace tozaro
