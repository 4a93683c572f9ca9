/*
 * Starts a private Xvfb server, sends it input through xdotool and XCB, and reads its screen from
 * the framebuffer file. Construction claims a display number by file lock, starts the server on
 * it, waits for the server to print that number, and then fills the environment that programs and
 * xdotool connect with. Pictures come from the temporary folder and input goes through that
 * environment, so both need the server to be running. Child processes go through Running, which
 * gathers their output and ends them on destruction.
 */
#include "end_to_end/desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <span>
#include <sys/file.h>
#include <unistd.h>

namespace tozaro::test {
namespace {

/// A reply from the X server, which is the caller's to free.
template <typename Reply>
std::unique_ptr<Reply, void (*)(void*)> owned(Reply* reply) {
    // XCB allocates replies with malloc, hence std::free. A failed request gives null, which
    // becomes an empty pointer that callers must test.
    return {reply, std::free};
}

} // namespace

Running::Running(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment) {
    setProcessEnvironment(environment);
    setProcessChannelMode(MergedChannels);
    setWorkingDirectory("/");
    start(program, arguments);
    EXPECT_TRUE(waitForStarted()) << program.toStdString();
}

Running::~Running() {
    // This only asks the process to end. After waitForFinished's default 30 seconds, QProcess's
    // own destructor kills what still runs.
    terminate();
    waitForFinished();
}

QString Running::output() {
    // Callers poll with plain sleeps and no event loop, so this call is what fetches new output; a
    // timeout of 0 keeps it from blocking. Decoding all the bytes anew keeps a UTF-8 character
    // whole when two reads split it.
    waitForReadyRead(0);
    output_ += readAll();
    return QString::fromUtf8(output_);
}

bool eventually(const std::function<bool()>& condition, int seconds) {
    const QDeadlineTimer deadline{std::chrono::seconds(seconds)};
    // The condition is tested before the deadline, so it runs at least once and once more after
    // the last sleep.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

Desktop::~Desktop() {
    // The server must be gone before the lock is. Left to member destruction, it would outlive
    // this body, and another process could take the number while it still runs.
    server_.reset();
    if (display_lock_ >= 0)
        close(display_lock_);
}

bool Desktop::holdDisplay(int display) {
    const QByteArray path =
        QDir::tempPath().toUtf8() + "/tozaro-test-display-" + QByteArray::number(display) + ".lock";
    // A flock belongs to the open file, so a child that inherited the descriptor would keep the
    // number taken; O_CLOEXEC prevents that. The file itself stays behind, as only the lock
    // counts.
    const int file = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0 || flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (file >= 0)
            close(file);
        return false;
    }
    display_lock_ = file;
    return true;
}

Desktop::Desktop(QSize size) {
    // Each test runs in a network of its own, where every display number looks free and a server
    // that prints its number takes no lock, so the number is held here, by a lock that ends with
    // the process. Two servers with one number would write one compiled keymap file and spoil it.
    int display = 100 + static_cast<int>(QCoreApplication::applicationPid() % 400);
    // Process 1234 starts at 100 + 34 = 134, and goes on to 135 if another process holds that.
    while (!holdDisplay(display))
        ++display;
    const QString screen = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
    // The number goes to standard output, where output() finds it, and the framebuffer file goes
    // to the folder that picture() reads. With -noreset the server keeps its state when its last
    // client leaves, as each xdotool run may be.
    server_.emplace("Xvfb",
                    QStringList{':' + QString::number(display), "-displayfd", "1", "-screen", "0",
                                screen, "-nocursor", "-noreset", "-fbdir", folder_.path()},
                    QProcessEnvironment::systemEnvironment());
    // When it is ready, the server prints its display number.
    EXPECT_TRUE(eventually([&] {
        return server_->output().split('\n').contains(QString::number(display));
    })) << server_->output().toStdString();
    // The folder also serves as XDG_RUNTIME_DIR, which has to be the owner's alone.
    QDir().mkdir(home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment_.insert("DISPLAY", ':' + QString::number(display));
    environment_.insert("HOME", home());
    environment_.insert("XDG_RUNTIME_DIR", home());
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    environment_.insert("LANG", "C.UTF-8");
    // A variable that is not set stays out, since an empty one can mean something else: an empty
    // TZ is UTC.
    for (const char* name : {"PATH", "TZ", "LSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name))
            environment_.insert(name, qEnvironmentVariable(name));
    }
}

void Desktop::click(QPointF point) const {
    const QPoint pixel = point.toPoint();
    xdotool({"mousemove", QString::number(pixel.x()), QString::number(pixel.y()), "click", "1"});
}

// No window manager is started here, so programs' windows are direct children of the root, and
// this does the manager's part itself. It picks the viewable ones that list WM_DELETE_WINDOW among
// their protocols, and expects exactly one.
void Desktop::askToClose() const {
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(
        xcb_connect(qPrintable(environment_.value("DISPLAY")), nullptr), xcb_disconnect);
    ASSERT_EQ(xcb_connection_has_error(x.get()), 0);
    const auto atom = [&x](const char* name) {
        const auto reply = owned(xcb_intern_atom_reply(
            x.get(), xcb_intern_atom(x.get(), 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t delete_window = atom("WM_DELETE_WINDOW");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    const auto tree = owned(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), root), nullptr));
    ASSERT_TRUE(tree);

    int asked = 0;
    const std::span windows(xcb_query_tree_children(tree.get()),
                            xcb_query_tree_children_length(tree.get()));
    for (const xcb_window_t window : windows) {
        const auto attributes = owned(xcb_get_window_attributes_reply(
            x.get(), xcb_get_window_attributes(x.get(), window), nullptr));
        const auto offered = owned(xcb_get_property_reply(
            x.get(), xcb_get_property(x.get(), 0, window, protocols, XCB_ATOM_ATOM, 0, 32),
            nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !offered)
            continue;
        // The length is in bytes: two protocols give 8 / 4 = 2 atoms. A window without the
        // property gives an empty span and is passed over.
        const std::span atoms(static_cast<const xcb_atom_t*>(xcb_get_property_value(offered.get())),
                              xcb_get_property_value_length(offered.get()) / sizeof(xcb_atom_t));
        if (std::ranges::find(atoms, delete_window) == atoms.end())
            continue;
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = delete_window;
        message.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask, the event goes to the client that created the window, whatever
        // events it selected.
        xcb_send_event(x.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        ++asked;
    }
    // Requests wait in a buffer of the client, so they must be flushed before the connection
    // closes on return.
    xcb_flush(x.get());
    EXPECT_EQ(asked, 1) << "windows shown that take WM_DELETE_WINDOW";
}

void Desktop::type(const QString& text) const {
    xdotool({"type", text});
}

void Desktop::xdotool(const QStringList& arguments) const {
    Running tool("xdotool", arguments, environment_);
    tool.waitForFinished();
    EXPECT_EQ(tool.exitCode(), 0) << tool.output().toStdString();
}

QImage Desktop::picture() const {
    QFile file(folder_.filePath("Xvfb_screen0"));
    file.open(QIODevice::ReadOnly);
    const QByteArray dump = file.readAll();
    // The file is an X window dump: a header of 32-bit words, a colour table, then the pixels.
    const auto word = [&](qsizetype index) {
        return qFromBigEndian<int>(dump.constData() + 4 * index);
    };
    const int width = word(4);
    const int height = word(5);
    const qsizetype line = word(12);
    // Counting back from the end avoids working out the sizes of header and colour table: 600
    // lines of 4096 bytes are the last 2457600 bytes.
    const auto* pixels =
        reinterpret_cast<const uchar*>(dump.constData() + dump.size() - line * height);
    // The image only points into `dump`, which goes on return, so the caller needs a deep copy.
    return QImage(pixels, width, height, line, QImage::Format_RGB32).copy();
}

} // namespace tozaro::test
