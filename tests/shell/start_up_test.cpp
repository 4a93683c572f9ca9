#include "support/terminal.h"

#include <QRegularExpression>

namespace tozaro::test {
namespace {

QByteArray item(const QByteArray& keys, const QByteArray& product = "mobile_print_version") {
    return "<item><product>" + product + "</product>" + keys + "</item>";
}

Script configuration(const QByteArray& items) {
    return {.body = "<update>" + items + "</update>"};
}

TEST(StartUp, TheLoginWaitsForTheConfigurationButTheFieldsAndTheCloseButtonDoNot) {
    Terminal t;
    t.server.script("info.xml", {.delay = 2s});
    t.logIn();
    t.screenshot("login-connecting");
    EXPECT_TRUE(t.device.full_screen);
    EXPECT_TRUE(t.device.awake);
    EXPECT_TRUE(t.shown("connecting_mc"));
    EXPECT_TRUE(
        QRegularExpression(R"(^http://127.0.0.1:8750/tz_client/update/info.xml\?\d{1,3}\.\d+$)")
            .match(t.server.last("info.xml").address)
            .hasMatch());

    t.hand.pressKey(Qt::Key_Escape);
    t.hand.pressKey(Qt::Key_Back);
    EXPECT_FALSE(t.device.exited);
    t.press("closeLogin");
    EXPECT_TRUE(t.device.exited);
    EXPECT_EQ(t.server.sent.size(), 1);
}

TEST(StartUp, OnlyTheCurrentVersionMayLogIn) {
    const QByteArray current = "<version> 2.0\n</version><room_login>http://a/in</room_login>";
    const struct {
        Script script;
        QString box;
    } cases[] = {
        {configuration(item(current)), ""},
        {configuration(item("<version>1</version>") + item(current) + item("", "other")), ""},
        {configuration(item(current) + item("")), "version_available"},
        {configuration(item("<version>2.00</version>")), "version_available"},
        {configuration(item(current, "other")), "version_available"},
        {{.body = "<update>" + item(current)}, "alert_msg"},
        {{.body = ""}, "alert_msg"},
        {{.failure = Failure::transport}, "alert_msg"},
    };
    for (const auto& [script, box] : cases) {
        SCOPED_TRACE(script.body.value_or("").toStdString());
        Terminal t;
        t.server.script("info.xml", script);
        t.start();
        for (const QString name : {"connecting_mc", "version_available", "alert_msg"})
            EXPECT_EQ(t.shown(name), name == box) << name.toStdString();
        EXPECT_EQ(t.frame("login_btn"), box.isEmpty() ? 2 : 1) << "looks armed only when it is";
        t.tapAt(t.bounds("login_btn").center());
        EXPECT_EQ(t.server.count("in"), box.isEmpty() ? 1 : 0);
    }
}

TEST(StartUp, TheAlertExitsAtOnce) {
    Terminal t;
    t.server.script("info.xml", {.failure = Failure::security});
    t.start();
    t.screenshot("login-alert");
    t.tap("alert_msg");
    EXPECT_TRUE(t.device.exited);
}

TEST(StartUp, TheNewVersionBoxOpensOnlyWebAddressesAndExitsEitherWay) {
    const std::pair<QByteArray, bool> cases[] = {
        {"https://example.org/get?v=3", true}, {"file:///bin/sh", false}, {"", false}};
    for (const auto& [address, opens] : cases) {
        Terminal t;
        t.server.script("info.xml",
                        configuration(item("<build_path>" + address + "</build_path>")));
        t.start();
        t.screenshot("login-new-version");
        t.tap("version_available");
        EXPECT_EQ(t.device.opened, opens ? QStringList{address} : QStringList{});
        t.wait(1999ms);
        EXPECT_FALSE(t.device.exited);
        t.wait(1ms);
        EXPECT_TRUE(t.device.exited);
    }
}

} // namespace
} // namespace tozaro::test
