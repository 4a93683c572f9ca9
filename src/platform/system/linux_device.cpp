#include "platform/system/linux_device.h"

#include "platform/web_address.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QWindow>
#include <xcb/xcb.h>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(device_log, "tozaro.device")

/// Holds for as long as the program stays on the bus.
void inhibitScreenSaver() {
    const QString service = "org.freedesktop.ScreenSaver";
    auto call =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    call << QString("Tozaro") << QString("The terminal is in use");
    QDBusConnection::sessionBus().send(call);
}

void resetIdleTime(xcb_connection_t* server) {
    xcb_force_screen_saver(server, XCB_SCREEN_SAVER_RESET);
    xcb_flush(server);
}

} // namespace

void LinuxDevice::showFullScreen() {
    // A kiosk may have no window manager to do the sizing.
    window_.setGeometry(window_.screen()->geometry());
    window_.showFullScreen();
}

void LinuxDevice::keepAwake() {
    worker_.start(inhibitScreenSaver); // joining the bus blocks
    // With no desktop to ask, it is the X server itself that blanks the display.
    // The off-screen platform claims to be X as well, but has no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        idle_resets_ = scheduler_.every(30s, [x11] { resetIdleTime(x11->connection()); });
}

void LinuxDevice::openInBrowser(const QString& address) {
    const QUrl url(address);
    if (!isWebAddress(url) || !QDesktopServices::openUrl(url))
        qCWarning(device_log) << "Cannot open" << url.toDisplayString();
}

void LinuxDevice::exit() {
    QCoreApplication::exit();
}

} // namespace tozaro
