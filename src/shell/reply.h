#pragma once

#include "model/value.h"

#include <QJsonObject>

namespace tozaro {

/// A JSON object from the server, or one inside it. Each operation has one function that reads
/// its reply from this into a typed struct.
class Record {
public:
    Record() = default;
    explicit Record(QJsonObject members) : members_(std::move(members)) {}

    /// A list or an object gives a value that is present, but neither a text nor a number.
    Value operator[](const QString& member) const;
    /// A JSON number: here a numeric text does not count.
    [[nodiscard]] bool isNumber(const QString& member) const {
        return members_.value(member).isDouble();
    }
    /// Empty for a missing or null member; nothing when the member is something other than a list.
    [[nodiscard]] std::optional<Values> list(const QString& member) const;
    /// The objects of a list; as `list` otherwise.
    [[nodiscard]] std::optional<std::vector<Record>> rows(const QString& member) const;
    /// Nothing unless the member is an object.
    [[nodiscard]] std::optional<Record> record(const QString& member) const;

    /// The loose test: true, 1, or a text that reads as 1.
    [[nodiscard]] bool accepted(const QString& member = "success") const;
    /// The loose refusal test: false, 0, an empty text, or a text that reads as 0.
    [[nodiscard]] bool refused() const;
    /// The strict test: only a Boolean counts, and anything else is neither.
    [[nodiscard]] std::optional<bool> strictSuccess() const;

private:
    QJsonObject members_;
};

/// The body of a reply. One that is not `readable` has no members.
class Reply : public Record {
public:
    explicit Reply(const QByteArray& body);

    /// It is a JSON object, or a list (which has no members).
    [[nodiscard]] bool readable() const { return readable_; }
    [[nodiscard]] const QByteArray& body() const { return body_; }

private:
    Reply(QByteArray body, const QJsonDocument& document);

    QByteArray body_;
    bool readable_;
};

} // namespace tozaro
