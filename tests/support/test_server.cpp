/*
 * Stands in for the network and the server in process, on the scheduler's clock. A request is
 * recorded and given its script when it is sent, answered by that script or by the practice casino
 * when it arrives, and handed back as a scheduled task. Moving the clock therefore decides when an
 * answer lands, and the casino sees a request only after its outward delay.
 */
#include "support/test_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>

namespace tozaro::test {
namespace {

using Listener = std::function<void(HttpResult)>;

// Turns "+" into a space before the percent decoding, so that "%2B" still comes out as a plus. A
// field is split at its first "=", so "a=b=c" gives "b=c". One without a name or without "=" is
// left out, and of duplicates the last counts.
QMap<QString, QString> decode(const QByteArray& form) {
    const auto text = [](QByteArray part) {
        return QUrl::fromPercentEncoding(part.replace('+', ' '));
    };
    QMap<QString, QString> fields;
    for (const QByteArray& field : form.split('&')) {
        if (const auto equals = field.indexOf('='); equals > 0)
            fields[text(field.left(equals))] = text(field.mid(equals + 1));
    }
    return fields;
}

QByteArray patched(const QByteArray& body, const Script& script) {
    if (script.patch.isEmpty() && script.drop.isEmpty())
        return body;
    QJsonObject reply = QJsonDocument::fromJson(body).object();
    for (const QString& member : script.patch.keys())
        reply[member] = script.patch[member];
    // Removal follows patching, so a member named in both is absent from the reply.
    for (const QString& member : script.drop)
        reply.remove(member);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

} // namespace

std::vector<int> Sent::list(const QString& field) const {
    std::vector<int> numbers;
    for (const auto& number : QJsonDocument::fromJson(form.value(field).toUtf8()).array())
        numbers.push_back(number.toInt(-1));
    return numbers;
}

TestServer::TestServer(Scheduler& scheduler, const practice::Options& options)
    : casino(options, [this, &scheduler] { return scheduler.dateTime().addMSecs(skew / 1ms); }),
      scheduler_(scheduler) {}

Handle TestServer::send(const HttpRequest& request, std::function<void(HttpResult)> done) {
    Sent seen{.operation = QUrl(request.address).fileName(),
              .address = request.address,
              .form = decode(request.form.value_or("")),
              .at = scheduler_.now()};
    for (const auto& [name, value] : request.headers)
        seen.headers[name] = value;
    sent.push_back(seen);

    // The returned handle keeps the only lasting reference to the listener. Once it is dropped,
    // the answer is discarded on arrival and `on_delivery` is not told, though the casino may have
    // acted on the request.
    const auto listener = std::make_shared<Listener>(std::move(done));
    // Taken at sending, so scripts are matched in sending order even if outward delays let a later
    // request arrive first.
    const Script script = takeScript(seen);
    const auto arrive = [this, seen, script, listening = std::weak_ptr(listener)] {
        const HttpResult result = script.tamper(answer(seen, script));
        travel(script.delay, [this, seen, result, listening] {
            if (const auto alive = listening.lock()) {
                on_delivery(seen, result);
                (*alive)(result);
            }
        });
    };
    if (script.outward_delay > 0s)
        travel(script.outward_delay, arrive);
    else
        arrive();
    return Handle([listener] {});
}

void TestServer::travel(Duration span, Task arrive) {
    const auto place = under_way_.emplace(under_way_.end());
    *place = scheduler_.after(span, [this, place, arrive = std::move(arrive)] {
        under_way_.erase(place);
        arrive();
    });
}

HttpResult TestServer::answer(const Sent& request, const Script& script) {
    if (script.failure)
        return *script.failure;
    if (script.body)
        return *script.body;
    const practice::Response response =
        casino.handle({QUrl(request.address).path(), request.form, request.headers});
    if (response.status != 200)
        return Failure::transport;
    return patched(response.body, script);
}

void TestServer::script(const QString& operation, Script script) {
    scripts_[operation].push_back(std::move(script));
}

Script TestServer::takeScript(const Sent& request) {
    std::deque<Script>& queue = scripts_[request.operation];
    if (queue.empty())
        return otherwise(request);
    // Copied before the count runs out and the entry goes: with `times` at 2 it serves two
    // requests, and the third gets the next script or `otherwise`.
    Script script = queue.front();
    if (--queue.front().times == 0)
        queue.pop_front();
    return script;
}

int TestServer::count(const QString& operation) const {
    return static_cast<int>(std::ranges::count(sent, operation, &Sent::operation));
}

Sent TestServer::last(const QString& operation) const {
    const auto found = std::ranges::find(sent.rbegin(), sent.rend(), operation, &Sent::operation);
    if (found != sent.rend())
        return *found;
    ADD_FAILURE() << "no " << operation.toStdString() << " request was sent";
    return {};
}

} // namespace tozaro::test
