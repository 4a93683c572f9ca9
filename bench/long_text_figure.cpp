#include "figure.h"
#include "figures.h"
#include "sizes.h"

namespace tozaro::bench {
namespace {

using test::Terminal;

/// From a touch that comes with a login refusal of 1 MiB to the end of the frame that answers it.
/// The touch waits for the refusal to be shown, which is where a long text costs.
Measurement tapAfterLongRefusal(QSize window) {
    QByteArray message;
    while (message.size() < (1 << 20))
        message += "Refused ";
    constexpr int runs = 5;
    Terminal t({.window = window});
    t.server.script("room_login", {.body = R"({"success":false,"message":")" + message + "\"}",
                                   .delay = 10ms,
                                   .times = runs});
    t.start();
    t.type("playername_txt", "demo");
    t.type("password_txt", "demo");
    const QPointF toggle = t.inWindow(t.bounds("toggle_save_btn").center());
    std::optional<Stopwatch> watch;
    t.server.on_delivery = [&watch](const test::Sent& request, const HttpResult&) {
        if (request.operation == "room_login")
            watch.emplace();
    };
    const Timing timing = medianOf(runs, [&] {
        t.tap("login_btn");
        t.draw();
        const int lit = t.frame("toggle_save_btn");
        t.wait(10ms);
        t.hand.down(toggle);
        t.release();
        t.draw();
        const Timing taken = watch.value().read();
        if (t.frame("toggle_save_btn") == lit || !t.text("error_txt").startsWith("Refused"))
            throw std::runtime_error("the touch did not reach the switch under the refusal");
        return taken;
    });
    t.server.on_delivery = [](auto&&, auto&&) {};
    return inMilliseconds(timing);
}

} // namespace

void addLongTextFigures() {
    addAtEachSize("tap_after_1mib_refusal", 100, "ms", tapAfterLongRefusal);
}

} // namespace tozaro::bench
