#include "platform/system/linux_device.h"

#include "platform/manual_clock.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

namespace tozaro {
namespace {

class Browser : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void open(const QUrl& address) { opened << address.toString(); }

    QStringList opened;
};

TEST(LinuxDevice, OpensOnlyWebAddresses) {
    ManualClock clock;
    Scheduler scheduler(clock);
    QWindow window;
    LinuxDevice device(window, scheduler);
    Browser browser;
    const QStringList schemes = {"https", "file", "smb"};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &browser, "open");

    for (const QString& scheme : schemes) {
        device.openInBrowser(scheme + "://example.test/new");
        QDesktopServices::unsetUrlHandler(scheme);
    }
    EXPECT_EQ(browser.opened, QStringList{"https://example.test/new"});
}

TEST(LinuxDevice, SurvivesKeepingAwakeWithNoDisplay) {
    ManualClock clock;
    Scheduler scheduler(clock);
    QWindow window;
    LinuxDevice device(window, scheduler);
    device.keepAwake();
    clock.advance(120s);
}

} // namespace
} // namespace tozaro

#include "linux_device_test.moc"
