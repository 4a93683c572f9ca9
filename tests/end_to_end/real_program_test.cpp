#include "end_to_end/desktop.h"
#include "end_to_end/own_network.h"
#include "end_to_end/relay.h"
#include "support/terminal.h"

#include <QDirIterator>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QUrl>

namespace tozaro::test {
namespace {

constexpr int period = 30;
constexpr auto password = "s3cret&+% pw";
/// How long to wait for what the program shows or traces. Its first frames at a large screen
/// size, under a sanitizer, on a slow machine, can take most of it.
constexpr int patience = 120;

/// How far two pictures of one size are apart.
double distance(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += std::pow(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)), 2);
    }
    return sum;
}

/// A display that the program is shown on.
struct Screen {
    QSize size = Stage::size;
    /// What the desktop scales programs by: 2 where it is set to 200 %.
    int pixel_ratio = 1;

    [[nodiscard]] std::string name() const {
        const std::string pixels =
            std::to_string(size.width()) + 'x' + std::to_string(size.height());
        return pixel_ratio == 1 ? pixels : pixels + "_ratio" + std::to_string(pixel_ratio);
    }
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name();
}

/// The installed program on a real desktop, against the practice server over HTTP, through a
/// relay at the address that the program was built for, which counts the requests. Nothing can
/// look inside the program, so a twin on the test rig tells where the controls are and how a text
/// looks.
class RealProgram : public testing::Test {
protected:
    explicit RealProgram(Screen screen = {}) : screen_(screen), desktop(screen.size) {}

    void SetUp() override {
        ASSERT_EQ(ownNetworkTrouble(), "");
        const QUrl address(TOZARO_UPDATE_SERVER);
        if (address.host() != "127.0.0.1")
            GTEST_SKIP() << "this build is for another server";
        server.emplace(PRACTICE_SERVER,
                       QStringList{"--port", "0", "--password", password, "--balance", "1234.5",
                                   "--period", QString::number(period)},
                       desktop.environment());
        ASSERT_TRUE(eventually([&] { return server->output().contains("Log in as"); }, 10))
            << server->output().toStdString();
        relay.emplace(address.port(80),
                      server->output().section('\n', 0, 0).section(':', -1).toInt());

        Running install(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", prefix.path()},
                        desktop.environment());
        install.waitForFinished();
        QProcessEnvironment environment = desktop.environment();
        environment.insert("QT_LOGGING_RULES", "tozaro.*=true");
        environment.insert("SDL_AUDIODRIVER", "disk");
        environment.insert("SDL_DISKAUDIOFILE", prefix.filePath("sound.raw"));
        if (screen_.pixel_ratio != 1)
            environment.insert("QT_SCALE_FACTOR", QString::number(screen_.pixel_ratio));
        program.emplace(prefix.filePath("bin/tozaro"), QStringList(), environment);
    }

    /// The program's window fills the screen, and its stage fills the window.
    [[nodiscard]] QTransform stageToScreen() const {
        return QTransform::fromScale(screen_.size.width() / double(Stage::size.width()),
                                     screen_.size.height() / double(Stage::size.height()));
    }

    void click(const QString& path) {
        desktop.click(stageToScreen().map(twin.bounds(path).center()));
    }

    /// Waits until the field shows `text`: it must look more like that than like the text with
    /// any one letter changed, or like no text at all. The twin's window is of the stage's size,
    /// so what the screen shows is brought to that size.
    bool shows(const QString& path, const QString& text, int seconds = patience) {
        const QRect box = twin.bounds(path).toRect();
        const auto drawn = [&](const QString& variant) {
            twin[path].setText(variant);
            return twin.window().grabWindow().copy(box);
        };
        std::vector<QImage> wrong{drawn("")};
        for (qsizetype place = 0; place < text.size(); ++place)
            wrong.push_back(drawn(QString(text).replace(place, 1, text[place] == '7' ? '1' : '7')));
        const QImage right = drawn(text);
        const QRect on_screen = stageToScreen().mapRect(QRectF(box)).toAlignedRect();
        return eventually(
            [&] {
                const QImage real = desktop.picture().copy(on_screen).scaled(
                    box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                return std::ranges::all_of(wrong, [&](const QImage& other) {
                    return distance(real, right) < distance(real, other);
                });
            },
            seconds);
    }

    /// The first group of `pattern` in the program's traces, once it is there.
    QString traced(const QString& pattern, int seconds = patience) {
        const auto found = [&] { return QRegularExpression(pattern).match(program->output()); };
        EXPECT_TRUE(eventually([&] { return found().hasMatch(); }, seconds))
            << pattern.toStdString() << " is not in\n"
            << program->output().toStdString();
        return found().captured(1);
    }

    void logIn() {
        twin.start();
        ASSERT_TRUE(shows("playername_txt", "Enter User Name")) << program->output().toStdString();
        ASSERT_EQ(traced("(configuration received|xml downloading failed)"),
                  "configuration received");
        click("playername_txt");
        desktop.type("demo");
        click("password_txt");
        desktop.type(password);
        click("toggle_save_btn");
        click("login_btn");
        twin.logIn();
        traced("player details");
        ASSERT_TRUE(shows("player_credit_txt", "1234.50"));
    }

    void enterGame() {
        click("twelveCard_btn");
        twin.enter("G-5");
        ASSERT_TRUE(shows("balance_txt", "1234.50"));
    }

    void playRound() {
        eventually([] { return QTime::currentTime().second() % period < 3; }, period + 1);
        ASSERT_NO_FATAL_FAILURE(enterGame());
        for (const char* control :
             {"suite_heart", "suite_spade", "suite_diamond", "suite_club", "card12_bet_btn"})
            click(control);
        EXPECT_EQ(traced(R"(purchase .*"total_bet":(\d+))"), "24");
        ASSERT_TRUE(shows("balance_txt", "1210.50"));

        // Every card is staked, so the draw raises the balance.
        const double balance =
            traced(R"(draw result .*"balance":([\d.]+))", period + 10).toDouble();
        EXPECT_GT(balance, 1210.5);
        EXPECT_TRUE(shows("balance_txt", QString::number(balance, 'f', 2)));
        desktop.picture().save(
            QString::fromStdString(SCREENSHOT_DIR "/real-program-" + screen_.name() + ".png"));
        click("card12_btn_Close");
        twin.tap("card12_btn_Close");
        ASSERT_TRUE(shows("player_credit_txt", QString::number(balance, 'f', 2)));
    }

    /// Waits for the program to end, and tells whether it ended as it should.
    void expectEndsWell() {
        ASSERT_TRUE(program->state() == QProcess::NotRunning || program->waitForFinished())
            << program->output().toStdString();
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0) << program->output().toStdString();
    }

    int logouts() const { return relay->counts()["/api/player_out"]; }

    /// Buys a ticket in Zeriv Izezu, whose purchase the relay holds, and sends a SIGTERM.
    void terminateWhileBuying() {
        ASSERT_NO_FATAL_FAILURE(logIn());
        eventually([] { return QTime::currentTime().second() % period < 3; }, period + 1);
        ASSERT_NO_FATAL_FAILURE(enterGame());
        relay->hold("/api/room_lot");
        click("suite_heart");
        click("card12_bet_btn");
        ASSERT_TRUE(eventually([this] { return relay->counts()["/api/room_lot"] == 1; }));
        program->terminate();
        traced("Asked to end by SIGTERM");
    }

    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const Screen screen_;
    Desktop desktop;
    QTemporaryDir prefix;
    std::optional<Running> server;
    std::optional<Relay> relay;
    std::optional<Running> program;
    Terminal twin;
};

/// The program on a screen of each size or density in a table.
class RealProgramOn : public RealProgram, public testing::WithParamInterface<Screen> {
protected:
    RealProgramOn() : RealProgram(GetParam()) {}
};

std::string nameOf(const testing::TestParamInfo<Screen>& screen) {
    return screen.param.name();
}

class RealProgramPlaysOn : public RealProgramOn {};
INSTANTIATE_TEST_SUITE_P(Screens, RealProgramPlaysOn,
                         testing::Values(Screen{}, Screen{{1920, 1080}}), nameOf);

TEST_P(RealProgramPlaysOn, LogsInPlaysARoundWithSoundAndLogsOut) {
    QDir().mkpath(SCREENSHOT_DIR);
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(playRound());
    click("closeFromLobby");
    traced(R"(logout .*"success":true)");
    ASSERT_NO_FATAL_FAILURE(expectEndsWell());
    EXPECT_EQ(logouts(), 1);

    const QByteArray sound = contentsOf(prefix.filePath("sound.raw"));
    EXPECT_GT(sound.size() - sound.count('\0'), 100'000);
    EXPECT_TRUE(QFile::exists(prefix.filePath("share/applications/tozaro.desktop")));
    EXPECT_TRUE(QFile::exists(prefix.filePath("share/icons/hicolor/scalable/apps/tozaro.svg")));

    EXPECT_FALSE(program->output().contains("s3cret"));
    EXPECT_TRUE(
        contentsOf(desktop.home() + "/.config/tozaro/tozaro_player_data.ini").contains("demo"));
    QDirIterator files(desktop.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        EXPECT_FALSE(contentsOf(files.next()).contains("s3cret")) << files.filePath().toStdString();
}

/// From the smallest screen to the largest, and at twice the pixels of the stage's own size.
class RealProgramStartsOn : public RealProgramOn {};
INSTANTIATE_TEST_SUITE_P(Screens, RealProgramStartsOn,
                         testing::Values(Screen{{1024, 600}}, Screen{{1280, 800}},
                                         Screen{{2560, 1440}}, Screen{{3840, 2160}},
                                         Screen{Stage::size, 2}),
                         nameOf);

TEST_P(RealProgramStartsOn, LogsInToTheLobbyAndLogsOut) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    click("closeFromLobby");
    traced(R"(logout .*"success":true)");
    ASSERT_NO_FATAL_FAILURE(expectEndsWell());
    EXPECT_EQ(logouts(), 1);
}

TEST_F(RealProgram, ClosedByTheWindowSystemOnTheLoginScreenItEndsAtOnce) {
    twin.start();
    ASSERT_TRUE(shows("playername_txt", "Enter User Name")) << program->output().toStdString();
    traced("configuration");
    desktop.askToClose();
    ASSERT_NO_FATAL_FAILURE(expectEndsWell());
    EXPECT_EQ(relay->counts(), (std::map<std::string, int>{{"/tz_client/update/info.xml", 1}}));
}

TEST_F(RealProgram, ClosedByTheWindowSystemInTheLobbyItLogsOutOnceAndEnds) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    relay->hold("/api/player_out");
    desktop.askToClose();
    ASSERT_TRUE(eventually([this] { return logouts() == 1; }));

    // While the logout is on its way, the window system asks again, and so does a SIGTERM.
    desktop.askToClose();
    program->terminate();
    EXPECT_TRUE(eventually([this] { return program->output().count("Asked to end") == 3; }))
        << program->output().toStdString();
    EXPECT_EQ(program->state(), QProcess::Running);
    relay->release();
    traced(R"(logout .*"success":true)");
    ASSERT_NO_FATAL_FAILURE(expectEndsWell());
    EXPECT_EQ(logouts(), 1);
}

TEST_F(RealProgram, ClosedByTheWindowSystemInAGameItLogsOutAndEnds) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(enterGame());
    desktop.askToClose();
    ASSERT_NO_FATAL_FAILURE(expectEndsWell());
    EXPECT_EQ(logouts(), 1);
}

TEST_F(RealProgram, TerminatedInAGameItLogsOutAndEnds) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(enterGame());
    program->terminate();
    ASSERT_NO_FATAL_FAILURE(expectEndsWell());
    EXPECT_EQ(logouts(), 1);
}

TEST_F(RealProgram, TerminatedWhileAPurchaseIsOnItsWayItShowsTheTicketThenLogsOutOnce) {
    ASSERT_NO_FATAL_FAILURE(terminateWhileBuying());
    EXPECT_FALSE(eventually([this] { return logouts() > 0; }, 2))
        << "the purchase is answered first";

    relay->release();
    ASSERT_NO_FATAL_FAILURE(expectEndsWell());
    EXPECT_EQ(logouts(), 1);
    const QString output = program->output();
    const qsizetype purchase = output.indexOf(QRegularExpression(R"(purchase .*"success":true)"));
    const qsizetype printed = output.indexOf(QRegularExpression("tozaro.print: ticket of G-5"));
    const qsizetype logout = output.indexOf(QRegularExpression(R"(logout .*"success":true)"));
    EXPECT_NE(purchase, -1) << output.toStdString();
    EXPECT_GT(printed, purchase);
    EXPECT_GT(logout, printed);
}

TEST_F(RealProgram, TerminatedWhileAPurchaseGoesUnansweredItLogsOutOnceThePurchaseTimesOut) {
    ASSERT_NO_FATAL_FAILURE(terminateWhileBuying());
    // A request has 10 seconds for its answer.
    EXPECT_FALSE(eventually([this] { return logouts() > 0; }, 8)) << "the purchase may still come";

    ASSERT_NO_FATAL_FAILURE(expectEndsWell());
    EXPECT_EQ(logouts(), 1);
}

} // namespace
} // namespace tozaro::test
