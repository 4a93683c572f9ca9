/*
 * Runs a separate probe program, on a private session bus beside a real keyring daemon or with
 * neither, and checks what it prints and what it leaves on disk. Its processes get an environment
 * that points at the fixture's temporary home, so scanning that home after a run shows whether a
 * secret was kept, and in what form.
 */
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tozaro {
namespace {

/// Runs the probe in a throwaway home, out of reach of the user's own bus and keyring.
class KeyringSecretsTest : public testing::Test {
protected:
    std::string outputOf(const QString& program, const QStringList& arguments) {
        QProcess process;
        // This replaces the whole environment, so the caller's session bus address is not
        // inherited; PATH has to be handed on for the programs to be found.
        process.setEnvironment({"HOME=" + home.path(), "XDG_RUNTIME_DIR=" + home.path(),
                                "PATH=" + qEnvironmentVariable("PATH"), "LANG=C.UTF-8",
                                "QT_QPA_PLATFORM=offscreen",
                                QStringLiteral("PROBE=") + KEYRING_PROBE});
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().toStdString();
    }

    [[nodiscard]] QByteArrayList filesAtHome() const {
        QByteArrayList contents;
        QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            contents << file.readAll();
        }
        return contents;
    }

    QTemporaryDir home;
};

TEST_F(KeyringSecretsTest, TheKeyringKeepsTheLastChangeAcrossRuns) {
    // The daemon's output goes to stderr to keep it out of the compared text, and `kill -0` under
    // `set -e` ends the wait if the daemon dies.
    const QString script = R"(
        set -e
        printf login | gnome-keyring-daemon --foreground --unlock --components=secrets >&2 &
        trap "kill $!" EXIT
        until dbus-send --print-reply --dest=org.freedesktop.DBus / \
                org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets >/dev/null 2>&1
        do kill -0 $!; sleep 0.1; done

        "$PROBE" read first remove second read sésame-42
        "$PROBE" read remove
        "$PROBE" read sésame-42
    )";
    // The first run reads nothing, writes and removes `first`, reads back `second` and writes
    // `sésame-42`; the next finds that and removes it. The last reads nothing and writes it again,
    // so a stored secret exists for the file checks below.
    EXPECT_EQ(outputOf("dbus-run-session", {"--", "sh", "-c", script}),
              "nothing second sésame-42 nothing ");
    EXPECT_FALSE(filesAtHome().isEmpty());
    EXPECT_FALSE(filesAtHome().join().contains("sésame-42"));
}

TEST_F(KeyringSecretsTest, WithNoKeyringNothingIsKeptAnywhere) {
    EXPECT_EQ(outputOf(KEYRING_PROBE, {"remove", "sésame-42", "read"}), "nothing ");
    EXPECT_TRUE(filesAtHome().isEmpty());
}

} // namespace
} // namespace tozaro
