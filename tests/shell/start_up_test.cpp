/*
 * Plays the terminal's start against scripted answers for info.xml and checks which box appears,
 * whether the login may go out and when the terminal exits. The helpers build the XML bodies;
 * their login address ends in "in", so counting the requests named "in" tells whether a login was
 * really sent. Time passes through the terminal's own wait(), which lets a test look just before
 * and just after a deadline.
 */
#include "support/terminal.h"

#include <QFile>
#include <QRegularExpression>

namespace tozaro::test {
namespace {

QByteArray item(const QByteArray& keys, const QByteArray& product = "mobile_print_version") {
    return "<item><product>" + product + "</product>" + keys + "</item>";
}

Script configuration(const QByteArray& items) {
    return {.body = "<update>" + items + "</update>"};
}

const QByteArray current_keys = "<version>2.0</version><room_login>http://a/in</room_login>";

/// How far above its size the process grew, at its largest, while `run` ran.
qint64 peakGrowthInKiB(const std::function<void()>& run) {
    // Reads one number from the process's status: of "VmRSS:   1234 kB" it cuts off the field's
    // name, trims the padding and keeps 1234.
    const auto kib = [](const QByteArray& field) {
        QFile status("/proc/self/status");
        EXPECT_TRUE(status.open(QIODevice::ReadOnly));
        const QByteArray all = status.readAll();
        return all.mid(all.indexOf(field) + field.size())
            .trimmed()
            .split(' ')
            .value(0)
            .toLongLong();
    };
    // Writing 5 here makes Linux set the peak, VmHWM, back to the present resident size. Without
    // it, an earlier and larger peak of the same process would be counted as growth of `run`.
    QFile peak("/proc/self/clear_refs");
    EXPECT_TRUE(peak.open(QIODevice::WriteOnly) && peak.write("5") == 1) << "cannot reset the peak";
    peak.close();
    const qint64 before = kib("VmRSS:");
    run();
    // The peak is read rather than the present size, so memory that `run` has already given back
    // still counts.
    return kib("VmHWM:") - before;
}

TEST(StartUp, TheLoginWaitsForTheConfigurationButTheFieldsAndTheCloseButtonDoNot) {
    Terminal t;
    // The delay keeps the configuration on its way while the login screen is looked at and used.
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
    // The one request is the configuration's own: the attempt to log in has sent nothing.
    EXPECT_EQ(t.server.sent.size(), 1);
}

// The last item of the right product decides: an old one before the current one does no harm, but
// an empty one after it calls for a new version. Versions are compared as texts with the space
// around them trimmed, so 2.00 is not 2.0. A body that is cut short or empty, or a failed request,
// gives the alert instead.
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
        // At most one box is up; an empty `box` matches none of the three names.
        for (const QString name : {"connecting_mc", "version_available", "alert_msg"})
            EXPECT_EQ(t.shown(name), name == box) << name.toStdString();
        EXPECT_EQ(t.frame("login_btn"), box.isEmpty() ? 2 : 1) << "looks armed only when it is";
        // Taps the place where the button lies, in the cases where a box is up as well.
        t.tapAt(t.bounds("login_btn").center());
        EXPECT_EQ(t.server.count("in"), box.isEmpty() ? 1 : 0);
    }
}

TEST(StartUp, AConfigurationWithADtdCannotBeRead) {
    const QByteArray good = *configuration(item(current_keys)).body;
    // Puts the mark FF FE, for little-endian UTF-16, before the units as they lie in memory, two
    // bytes each; this presumes a little-endian machine.
    const auto utf16 = [](const QByteArray& text) {
        const QString decoded = QString::fromLatin1(text);
        return QByteArray("\xff\xfe") +
               QByteArray(reinterpret_cast<const char*>(decoded.utf16()), decoded.size() * 2);
    };
    // In UTF-7, "+ADw-" is a "<" and "+AD4-" a ">".
    const QByteArray utf7 = R"(<?xml version="1.0" encoding="UTF-7"?>)";
    // The byte E9 in the last case is a letter in this encoding but broken UTF-8, so that case
    // passes only if the declared encoding is heeded.
    const QByteArray latin1 = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)";
    // A document type makes the body unreadable wherever it stands and however it is encoded,
    // while the same letters in a comment or a CDATA section are mere text. An entity that nobody
    // declared is refused too.
    const struct {
        QByteArray body;
        bool readable;
    } cases[] = {
        {"<!DOCTYPE update>" + good, false},
        {R"(<?xml version="1.0"?><!-- by hand --><!DOCTYPE update SYSTEM "u.dtd">)" + good, false},
        {"<update><!DOCTYPE update>" + item(current_keys) + "</update>", false},
        {good + "<!DOCTYPE update>", false},
        {utf16("<!DOCTYPE update>" + good), false},
        {"\xef\xbb\xbf<!DOCTYPE update>" + good, false},
        {utf7 + "+ADw-!DOCTYPE update+AD4-" + good, false},
        {"<update>&undeclared;" + item(current_keys) + "</update>", false},
        {"<!-- no <!DOCTYPE here -->" + good, true},
        {R"(<?xml version="1.0"?><update><![CDATA[<!DOCTYPE update>]]>)" + item(current_keys) +
             "</update>",
         true},
        {utf16(good), true},
        {utf7 + good, true},
        {latin1 + "<update>" + item(current_keys + "<game_type>\xe9</game_type>") + "</update>",
         true},
    };
    for (const auto& [body, readable] : cases) {
        SCOPED_TRACE(body.toStdString());
        Terminal t;
        t.server.script("info.xml", {.body = body});
        t.start();
        EXPECT_EQ(t.shown("alert_msg"), !readable);
        t.tapAt(t.bounds("login_btn").center());
        EXPECT_EQ(t.server.count("in"), readable ? 1 : 0);
    }
}

// The references stand for single characters: &#46; is the point of 2.0, &#50; the 2 that ends the
// address, and &#x31; the 1 of the game type. Were the first left as it is, the version would not
// match and no login would go out.
TEST(StartUp, TheConfigurationReadsItsPredefinedEntitiesAndCharacterReferences) {
    Terminal t;
    t.server.script(
        "info.xml",
        configuration(item("<version>2&#46;0</version><room_login>http://a/in?b=1&amp;c=&#50;"
                           "</room_login><game_type>&lt;&#x31;&gt;</game_type>")));
    t.logIn();
    EXPECT_EQ(t.server.last("in").address, "http://a/in?b=1&c=2");
    EXPECT_EQ(t.server.last("in")["game_type"], "<1>");
}

TEST(StartUp, ADtdIsRefusedBeforeAnythingThatItDeclaresExpands) {
    // Some 300 KiB each, with one entity of 4,000 letters referred to 100,000 times: 400 million
    // letters, in an element that the terminal does not read, or in the DTD itself.
    const QByteArray letters(4000, 'a');
    const QByteArray entity = "<!ENTITY e \"" + letters + "\">";
    // A parameter entity, which is expanded inside the DTD itself: each %d; yields a whole
    // declaration of z with its 4,000 letters.
    const QByteArray declarations = "<!ENTITY % d \"<!ENTITY z '" + letters + "'>\">";
    const QByteArray bodies[] = {
        "<!DOCTYPE update [" + entity + "]><update><unread>" + QByteArray("&e;").repeated(100'000) +
            "</unread>" + item(current_keys) + "</update>",
        "<!DOCTYPE update [" + declarations + QByteArray("%d;").repeated(100'000) + "]>" +
            *configuration(item(current_keys)).body,
    };
    for (const QByteArray& body : bodies) {
        Terminal t;
        // The delay holds the body back until the measuring has begun, so that the terminal's own
        // start is part of the baseline and the reading of the body is not.
        t.server.script("info.xml", {.body = body, .delay = 1s});
        t.start();
        const qint64 growth = peakGrowthInKiB([&t] { t.wait(1s); });
        EXPECT_TRUE(t.shown("alert_msg"));
        EXPECT_FALSE(t.shown("connecting_mc"));
        // The limit is 64 MiB; the expanded letters would take some 381 MiB even at one byte each.
        EXPECT_LT(growth, 64 * 1024) << "KiB at the peak, for " << body.size() / 1024 << " KiB";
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
        // The item has no version, which is enough to bring up the box.
        t.server.script("info.xml",
                        configuration(item("<build_path>" + address + "</build_path>")));
        t.start();
        t.screenshot("login-new-version");
        t.tap("version_available");
        EXPECT_EQ(t.device.opened, opens ? QStringList{address} : QStringList{});
        // The exit comes exactly two seconds after the tap, whether or not an address was opened:
        // not yet at 1999 ms, but one millisecond later.
        t.wait(1999ms);
        EXPECT_FALSE(t.device.exited);
        t.wait(1ms);
        EXPECT_TRUE(t.device.exited);
    }
}

} // namespace
} // namespace tozaro::test
