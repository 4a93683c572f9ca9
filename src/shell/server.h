#pragma once

#include "model/form.h"
#include "platform/http.h"
#include "platform/scheduler.h"
#include "shell/global.h"
#include "shell/reply.h"

#include <list>

namespace tozaro {

using OnReply = std::function<void(const Reply&)>;
using OnFailure = std::function<void(Failure)>;

/// The game server. Every operation is one POST that carries `headers`; what comes of it is
/// delivered through the scheduler, in turn with the ticks.
class Server {
public:
    Server(Http& http, Scheduler& scheduler, const global& sfs_global)
        : http_(http), scheduler_(scheduler), sfs_global_(sfs_global) {}

    /// Dropping the handle drops the answer; the request still goes out.
    Handle post(const QString& address, const Form& form, OnReply completed, OnFailure failed);
    Handle get(const QString& address, OnReply completed, OnFailure failed);

    /// Writes to the logging category "tozaro.trace", which is off by default.
    static void trace(const QString& line);
    /// Traces a reply, with every secret blanked out however its JSON writes it.
    void trace(const QString& prefix, const Reply& reply) const;
    /// Traces a text that came from the server, with every secret blanked out.
    void traceReceived(const QString& text) const;
    /// A password that was sent, which no trace may show. The entry key and the device token
    /// are kept out without this.
    void keepOutOfTraces(const QString& secret);

private:
    Handle send(const HttpRequest& request, OnReply completed, OnFailure failed);
    [[nodiscard]] QString withoutSecrets(const QString& text) const;

    Http& http_;
    Scheduler& scheduler_;
    const global& sfs_global_;
    QStringList passwords_;
};

/// Any number of requests whose answers are wanted for as long as this lives.
class Requests {
public:
    explicit Requests(Server& server) : server_(server) {}

    void post(const QString& address, const Form& form, OnReply completed = nullptr,
              OnFailure failed = nullptr);

private:
    Server& server_;
    std::list<Handle> pending_;
};

} // namespace tozaro
