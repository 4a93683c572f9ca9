#include "shell/reply.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tozaro {
namespace {

Value valueOf(const QJsonValue& json) {
    if (json.isNull() || json.isUndefined())
        return {};
    if (json.isBool())
        return Value(json.toBool() ? "true" : "false");
    if (!json.isDouble())
        return Value(json.toString());
    // A long ticket code may come as a number with more digits than a double holds.
    const qint64 whole = json.toInteger();
    return Value(whole != 0 ? QString::number(whole) : plainNumber(json.toDouble()));
}

Record recordOf(const QJsonValue& json) {
    return Record(json.toObject());
}

template <typename Entry>
std::optional<std::vector<Entry>> listOf(const QJsonValue& json, Entry (*read)(const QJsonValue&)) {
    if (!json.isArray() && valueOf(json).present())
        return std::nullopt;
    std::vector<Entry> entries;
    const QJsonArray array = json.toArray();
    for (const auto& entry : array)
        entries.push_back(read(entry));
    return entries;
}

} // namespace

Value Record::operator[](const QString& member) const {
    return valueOf(members_.value(member));
}

std::optional<Values> Record::list(const QString& member) const {
    return listOf(members_.value(member), valueOf);
}

std::optional<std::vector<Record>> Record::rows(const QString& member) const {
    return listOf(members_.value(member), recordOf);
}

std::optional<Record> Record::record(const QString& member) const {
    const QJsonValue json = members_.value(member);
    return json.isObject() ? std::optional(recordOf(json)) : std::nullopt;
}

bool Record::accepted(const QString& member) const {
    return members_.value(member).toBool() || (*this)[member].number() == 1;
}

bool Record::refused() const {
    const QJsonValue success = members_.value("success");
    const bool blank = success.isString() && success.toString().trimmed().isEmpty();
    return strictSuccess() == false || blank || valueOf(success).number() == 0;
}

std::optional<bool> Record::strictSuccess() const {
    const QJsonValue success = members_.value("success");
    return success.isBool() ? std::optional(success.toBool()) : std::nullopt;
}

Reply::Reply(const QByteArray& body) : Reply(body, QJsonDocument::fromJson(body)) {}

Reply::Reply(QByteArray body, const QJsonDocument& document)
    : Record(document.object()), body_(std::move(body)), readable_(!document.isNull()) {}

} // namespace tozaro
