/*
 * Draws from one shared Random what becomes of a request and writes it into a Script: a failure, a
 * ready body, delays, or a tamper function that works on the reply. The kind of fault is drawn
 * when the request is scripted, the details of an edit only when its tamper function runs. The
 * editing functions hold `this`, so the BadNetwork must outlive every Script still in use. A draw
 * added, dropped or moved changes the rest of a seeded run.
 */
#include "simulation/bad_network.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace tozaro::test {
namespace {

// `count` must stay last. It is 10 here, and addFault draws from 12 values, so 0, 10 and 11 all
// reach the default case, which only delays.
enum Fault {
    slow,
    request_lost,
    reply_lost,
    bad_certificate,
    on_hold,
    refusal,
    cut_off,
    spoilt,
    histories_no_lists,
    stakes_unreadable,
    count
};

/// What stands in for a list that cannot be read.
const QJsonValue no_lists[] = {"", "[]", true, 7, QJsonObject{{"0", 1}}};

/// Changes the body of a reply, if there is one.
auto editing(std::function<QByteArray(const QByteArray&)> edit) {
    // A result that carries a failure has no body and passes through unchanged.
    return [edit = std::move(edit)](const HttpResult& result) {
        const auto* body = std::get_if<QByteArray>(&result);
        return body ? HttpResult(edit(*body)) : result;
    };
}

} // namespace

Script BadNetwork::scriptFor(const Sent& request) {
    Script script{.delay = delayUpTo(60ms)};
    if (random_.fraction() < fault_rate)
        addFault(script, request);
    // No answer comes back in the instant that its request leaves, so the auditor sees every
    // purchase go out before it hears the answer.
    script.delay = std::max(script.delay, Duration(1us));
    return script;
}

Duration BadNetwork::delayUpTo(Duration longest) {
    return std::chrono::duration_cast<Duration>(longest * random_.fraction());
}

void BadNetwork::addFault(Script& script, const Sent& request) {
    ++faults;
    // The terminal's transport gives up after ten seconds.
    const Duration whole_trip = delayUpTo(10s);
    // Splits one trip instead of drawing two, so that both ways together keep to the limit: a trip
    // of 8 s with 3 s outward leaves 5 s for the reply.
    script.outward_delay = delayUpTo(whole_trip);
    script.delay = whole_trip - script.outward_delay;
    switch (random_.below(Fault::count + 2)) {
    case request_lost:
        script.failure = Failure::transport;
        break;
    // Unlike request_lost, this is handed a finished result and throws it away, so the server can
    // have booked a purchase of which the terminal hears only a failure.
    case reply_lost:
        script.tamper = [](const HttpResult&) { return Failure::transport; };
        break;
    case bad_certificate:
        script.failure = Failure::security;
        break;
    // Other operations that draw this fault are only delayed, yet they still count in `faults`.
    case on_hold:
        if (request.operation == "room_win")
            script.body = R"({"success":"OnHold"})";
        break;
    case refusal:
        script.body = R"({"success":false,"message":"<b>Not now</b>"})";
        break;
    case cut_off:
        script.tamper = editing([this](const QByteArray& body) {
            return body.left(random_.below(static_cast<int>(body.size())));
        });
        break;
    case spoilt:
        script.tamper =
            editing([this](const QByteArray& body) { return withOneMemberSpoilt(body); });
        break;
    case histories_no_lists:
        script.tamper = editing([this](const QByteArray& body) { return withNoLists(body); });
        break;
    case stakes_unreadable:
        if (request.operation == "room_lot")
            script.tamper =
                editing([this](const QByteArray& body) { return withUnreadableStakes(body); });
        break;
    default:
        break;
    }
}

QByteArray BadNetwork::withNoLists(const QByteArray& body) {
    QJsonObject reply = QJsonDocument::fromJson(body).object();
    // keys() is a copy, so the inserts do not disturb the loop. Each history gets a draw of its
    // own.
    for (const QString& member : reply.keys()) {
        if (member.startsWith("history_"))
            reply.insert(member, no_lists[random_.below(std::size(no_lists))]);
    }
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QByteArray BadNetwork::withUnreadableStakes(const QByteArray& body) {
    QJsonObject reply = QJsonDocument::fromJson(body).object();
    const QJsonValue details = reply.value("coupon_details");
    const QJsonValue unreadable[] = {QJsonValue::Undefined,
                                     no_lists[random_.below(std::size(no_lists))], QJsonArray{1},
                                     details.isObject() ? details : QJsonObject()};
    // An object here is the ticket's own details, the one from no_lists, or an empty one, which
    // stays as it is. In the others one member becomes the string "[]", which looks like a list
    // but is text.
    QJsonValue chosen = unreadable[random_.below(std::size(unreadable))];
    // In the games whose ticket holds three lists, one of them is spoilt alone.
    if (chosen.isObject() && !chosen.toObject().isEmpty()) {
        QJsonObject lists = chosen.toObject();
        const QStringList members = lists.keys();
        lists.insert(members[random_.below(static_cast<int>(members.size()))], "[]");
        chosen = lists;
    }
    // Inserting Undefined removes the member, which makes the case of a missing `coupon_details`.
    reply.insert("coupon_details", chosen);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QByteArray BadNetwork::withOneMemberSpoilt(const QByteArray& body) {
    const QJsonArray mixed{QJsonValue(), "x", -1, 1e300, 2.5, QJsonObject{{"number", 1e9}}};
    // Undefined drops the member from the reply, while Null keeps it there without a value.
    const QJsonValue wrong[] = {
        QJsonValue::Undefined, QJsonValue::Null, "nonsense", "", true, 1e300, QJsonArray(), mixed,
        QJsonObject()};
    QJsonObject reply = QJsonDocument::fromJson(body).object();
    const QStringList members = reply.keys();
    const QString member = members.value(random_.below(static_cast<int>(members.size())));
    reply.insert(member, wrong[random_.below(std::size(wrong))]);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

} // namespace tozaro::test
