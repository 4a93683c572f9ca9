#pragma once

#include "platform/device.h"
#include "platform/scheduler.h"
#include "platform/system/end_requests.h"

#include <QThreadPool>

class QWindow;

namespace tozaro {

/// A Linux desktop, or a kiosk with nothing but a display server.
class LinuxDevice : public Device {
public:
    LinuxDevice(QWindow& window, Scheduler& scheduler)
        : window_(window), scheduler_(scheduler), end_requests_(window) {}

    void showFullScreen() override;
    void keepAwake() override;
    /// Opens only http and https addresses.
    void openInBrowser(const QString& address) override;
    void exit() override;
    Handle whenAskedToEnd(Task asked) override { return end_requests_.listen(std::move(asked)); }

private:
    QWindow& window_;
    Scheduler& scheduler_;
    EndRequests end_requests_;
    Handle idle_resets_;
    QThreadPool worker_;
};

} // namespace tozaro
