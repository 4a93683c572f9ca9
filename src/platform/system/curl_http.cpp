/*
 * Sends requests without blocking by letting libcurl's multi interface ride on the event loop.
 * `send` wraps the callback in a listener and hands it with a transfer to `Multi`, which keeps
 * both in `pending_` until libcurl reports the end. libcurl asks for sockets and a timer through
 * two callbacks; when one of these fires, `proceed` lets it work and `finish` passes on each
 * result. The caller's handle belongs to the listener alone, so dropping it leaves the transfer
 * running.
 */
#include "platform/system/curl_http.h"

#include "platform/system/curl_transfer.h"
#include "platform/system/finish_before_exit.h"
#include "platform/system/listener.h"

#include <QSocketNotifier>

#include <map>

namespace tozaro {

/// libcurl says which sockets and which moment it waits for, and is called when one has come.
class CurlHttp::Multi {
public:
    explicit Multi(Scheduler& scheduler) : scheduler_(scheduler) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &onSocketWanted);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &onTimerWanted);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    }

    ~Multi() {
        finishBeforeExit(scheduler_, [this] { return pending_.empty(); });
        // Whatever is still pending must leave the multi handle before its easy handle is freed by
        // `clear`, and the multi handle goes after them.
        for (const auto& [easy, pending] : pending_)
            curl_multi_remove_handle(multi_, easy);
        pending_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void add(std::unique_ptr<CurlTransfer> transfer, const Listener<HttpResult>& listener) {
        CURL* const easy = transfer->easy();
        pending_.emplace(easy, Pending{std::move(transfer), listener});
        curl_multi_add_handle(multi_, easy);
    }

private:
    struct Pending {
        std::unique_ptr<CurlTransfer> transfer;
        Listener<HttpResult> listener;
    };

    static int onSocketWanted(CURL*, curl_socket_t socket, int wanted, void* self, void*) {
        auto& multi = *static_cast<Multi*>(self);
        // Each call states the whole of what libcurl now wants of the socket, so the old watches
        // go first. CURL_POLL_INOUT then adds two, and CURL_POLL_REMOVE none.
        multi.watches_.erase(socket);
        if (wanted == CURL_POLL_IN || wanted == CURL_POLL_INOUT)
            multi.watches_[socket] += multi.watch(socket, QSocketNotifier::Read, CURL_CSELECT_IN);
        if (wanted == CURL_POLL_OUT || wanted == CURL_POLL_INOUT)
            multi.watches_[socket] += multi.watch(socket, QSocketNotifier::Write, CURL_CSELECT_OUT);
        return 0;
    }

    static int onTimerWanted(CURLM*, long milliseconds, void* self) {
        auto& multi = *static_cast<Multi*>(self);
        const auto wake = [&multi] { multi.proceed(CURL_SOCKET_TIMEOUT, 0); };
        // A negative time means no timer. Zero still goes through the scheduler, because libcurl
        // must not be called back into from its own callback.
        multi.timer_ =
            milliseconds < 0 ? Handle() : multi.scheduler_.after(milliseconds * 1ms, wake);
        return 0;
    }

    Handle watch(curl_socket_t socket, QSocketNotifier::Type type, int event) {
        auto* const notifier = new QSocketNotifier(socket, type, &notifiers_);
        QObject::connect(notifier, &QSocketNotifier::activated,
                         [this, socket, event] { proceed(socket, event); });
        return Handle([notifier] {
            // Deletion waits for the event loop, so the signal is silenced at once.
            notifier->setEnabled(false);
            notifier->deleteLater(); // a watch mostly ends from inside its own signal
        });
    }

    void proceed(curl_socket_t socket, int event) {
        int count = 0;
        curl_multi_socket_action(multi_, socket, event, &count);
        // One action may end several transfers, so the messages are read until none is left.
        // `finish` gets its values by copy, since a message does not outlast the removal of its
        // easy handle.
        while (const CURLMsg* const message = curl_multi_info_read(multi_, &count))
            finish(message->easy_handle, message->data.result);
    }

    void finish(CURL* easy, CURLcode ending) {
        // Taken out of the map before the listener is told, so a callback that sends a new request
        // finds the map in order. `ended` keeps the easy handle alive until its result has been
        // read.
        const Pending ended = std::move(pending_.extract(easy).mapped());
        curl_multi_remove_handle(multi_, easy);
        ended.listener.tell(ended.transfer->result(ending));
    }

    Scheduler& scheduler_;
    CURLM* multi_ = nullptr;
    // Declared before `watches_` and so destroyed after it: the handles there still touch
    // notifiers that this object owns.
    QObject notifiers_;
    std::map<curl_socket_t, Handles> watches_;
    Handle timer_;
    std::map<CURL*, Pending> pending_;
};

CurlHttp::CurlHttp(Scheduler& scheduler, Duration time_limit)
    : time_limit_(time_limit), multi_(std::make_unique<Multi>(scheduler)) {}

CurlHttp::~CurlHttp() = default;

Handle CurlHttp::send(const HttpRequest& request, std::function<void(HttpResult)> done) {
    const Listener<HttpResult> listener(std::move(done));
    multi_->add(std::make_unique<CurlTransfer>(request, time_limit_), listener);
    return listener.handle();
}

} // namespace tozaro
