#pragma once

#include "practice_server/games.h"

#include <QDate>
#include <QMap>

namespace practice {

/// A request's fields, read as what they ought to be. One that is not throws a Refusal.
class Form {
public:
    explicit Form(QMap<QString, QString> fields) : fields_(std::move(fields)) {}

    /// Empty when the field is missing.
    QString text(const QString& field) const { return fields_.value(field); }
    double number(const QString& field) const;
    QDate date(const QString& field, const QString& format) const;
    /// The JSON text of a list of exactly `count` whole amounts, none negative.
    std::vector<int> amounts(const QString& field, int count) const;
    const Game& game() const;

private:
    QMap<QString, QString> fields_;
};

} // namespace practice
