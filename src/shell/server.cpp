#include "shell/server.h"

#include <QLoggingCategory>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(traces, "tozaro.trace", QtWarningMsg)

} // namespace

Handle Server::post(const QString& address, const Form& form, OnReply completed, OnFailure failed) {
    return send({.address = address, .headers = sfs_global_.headers, .form = form.encoded()},
                std::move(completed), std::move(failed));
}

Handle Server::get(const QString& address, OnReply completed, OnFailure failed) {
    return send({.address = address}, std::move(completed), std::move(failed));
}

Handle Server::send(const HttpRequest& request, OnReply completed, OnFailure failed) {
    const auto answer = [completed = std::move(completed),
                         failed = std::move(failed)](const HttpResult& result) {
        if (const auto* body = std::get_if<QByteArray>(&result))
            completed(Reply(*body));
        else
            failed(std::get<Failure>(result));
    };
    const auto stages = std::make_shared<Handles>();
    *stages += http_.send(request, [this, &waiting = *stages, answer](const HttpResult& result) {
        waiting += scheduler_.after(0s, [answer, result] { answer(result); });
    });
    return Handle([stages] {});
}

void Server::trace(const QString& line) {
    qCDebug(traces).noquote() << line;
}

void Server::trace(const QString& prefix, const Reply& reply) const {
    if (!traces().isDebugEnabled())
        return;
    QString text = QString::fromUtf8(reply.body());
    for (const QString& secret : {sfs_global_.game_key, sfs_global_.system_token}) {
        if (!secret.isEmpty())
            text.replace(secret, "***");
    }
    trace(prefix + text);
}

void Requests::post(const QString& address, const Form& form, OnReply completed, OnFailure failed) {
    const auto place = pending_.emplace(pending_.end());
    const auto thenCall = [this, place](auto handler) {
        return [this, place, handler = std::move(handler)](const auto& outcome) {
            pending_.erase(place);
            if (handler)
                handler(outcome);
        };
    };
    *place =
        server_.post(address, form, thenCall(std::move(completed)), thenCall(std::move(failed)));
}

} // namespace tozaro
