/*
 * Drives the device with a real window and Qt's event loop, and checks which links are opened,
 * that keeping awake copes without a display, and how requests to end are passed on. Closing the
 * window and receiving a signal reach the same listener, but a close is told at once while a
 * signal waits for the event thread. Signal and URL handlers belong to the whole process, so the
 * tests put them back.
 */
#include "platform/system/linux_device.h"

#include "platform/manual_clock.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include <csignal>

namespace tozaro {
namespace {

// Qt calls a URL handler by method name through the meta-object, which is why `open` has to be
// invokable.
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

TEST(LinuxDevice, AskedToEndByTheWindowSystemOrASignalItGoesOnAndTellsTheListener) {
    ManualClock clock;
    Scheduler scheduler(clock);
    QWindow window;
    window.show();
    const auto ignored_before = std::signal(SIGHUP, SIG_IGN); // as under nohup
    int asked = 0;
    // The round limit turns a signal that never arrives into a failed check instead of a hang.
    const auto waitUntilAsked = [&asked](int times) {
        for (int round = 0; round < 1000 && asked < times; ++round)
            QCoreApplication::processEvents();
    };
    {
        LinuxDevice device(window, scheduler);
        {
            const Handle listening = device.whenAskedToEnd([&asked] { ++asked; });
            EXPECT_FALSE(window.close());
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(asked, 1);
            // One close, two SIGTERMs and one SIGINT make 4.
            for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGTERM})
                std::raise(signal);
            EXPECT_EQ(asked, 1) << "a signal is told on the event thread, not where it lands";
            waitUntilAsked(4);
            EXPECT_EQ(asked, 4) << "all but the ignored SIGHUP";
        }
        // With nobody listening, a signal waits and a close goes ahead.
        std::raise(SIGINT);
        QCoreApplication::processEvents();
        EXPECT_EQ(asked, 4);
        EXPECT_TRUE(window.close());
        EXPECT_FALSE(window.isVisible());
        // The SIGINT raised while nobody listened is still held, and this new listener receives it
        // as the fifth request.
        const Handle listening = device.whenAskedToEnd([&asked] { ++asked; });
        waitUntilAsked(5);
        EXPECT_EQ(asked, 5);
    }
    // `std::signal` returns the handler it replaces, so this reads what the device left behind.
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL) << "what the signals did is given back";
    EXPECT_EQ(std::signal(SIGHUP, ignored_before), SIG_IGN);
}

} // namespace
} // namespace tozaro

#include "linux_device_test.moc"
