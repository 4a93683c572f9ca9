#pragma once

#include "platform/http.h"
#include "platform/scheduler.h"
#include "practice_server/casino.h"

#include <QJsonObject>

#include <deque>
#include <list>

namespace tozaro::test {

/// A request as the server saw it.
struct Sent {
    /// Its configuration key, such as "room_lot"; "info.xml" for the configuration file.
    QString operation;
    QString address;
    QMap<QString, QString> form;
    QMap<QString, QString> headers;
    Duration at{};

    QString operator[](const QString& field) const { return form.value(field); }
    /// A field that holds a JSON list of numbers.
    [[nodiscard]] std::vector<int> list(const QString& field) const;
};

/// How to answer a request. With nothing set, the practice server answers it at once.
struct Script {
    /// The whole reply. The practice server never sees the request.
    std::optional<QByteArray> body;
    /// No reply. The practice server never sees the request.
    std::optional<Failure> failure;
    /// Members to put into the practice server's reply, and to take out of it.
    QJsonObject patch;
    QStringList drop;
    /// Anything else that happens to the answer on its way back.
    std::function<HttpResult(const HttpResult&)> tamper = std::identity();
    /// How long the answer takes to come back, and the request to get there.
    Duration delay{};
    Duration outward_delay{};
    /// For how many requests this holds.
    int times = 1;
};

/// The practice server in process, behind a network that a test can script.
class TestServer : public Http {
public:
    TestServer(Scheduler& scheduler, const practice::Options& options);

    Handle send(const HttpRequest& request, std::function<void(HttpResult)> done) override;

    /// Queues the answer to the next requests of an operation.
    void script(const QString& operation, Script script);

    /// How many requests and answers are on their way.
    [[nodiscard]] std::size_t underWay() const { return under_way_.size(); }
    [[nodiscard]] int count(const QString& operation) const;
    /// The newest request of an operation. Fails the test when there is none.
    [[nodiscard]] Sent last(const QString& operation) const;

    /// How far the practice server's clock is ahead of the terminal's.
    Duration skew{};
    practice::Casino casino;
    /// Every request, oldest first. A test may clear it.
    std::vector<Sent> sent;
    /// Answers the requests that have no script.
    std::function<Script(const Sent&)> otherwise = [](const Sent&) { return Script(); };
    /// Sees each answer just before the terminal does.
    std::function<void(const Sent&, const HttpResult&)> on_delivery = [](auto&&, auto&&) {};

private:
    void travel(Duration span, Task arrive);
    Script takeScript(const Sent& request);
    HttpResult answer(const Sent& request, const Script& script);

    Scheduler& scheduler_;
    std::map<QString, std::deque<Script>> scripts_;
    std::list<Handle> under_way_;
};

} // namespace tozaro::test
