/*
 * Reads a request's text fields as numbers, dates, stake lists and games. Each reader converts
 * first and then passes the outcome to requireValid, whose Refusal names the field and ends the
 * operation.
 */
#include "practice_server/form.h"

#include "practice_server/refusal.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace practice {
namespace {

void requireValid(bool valid, const QString& field) {
    if (!valid)
        throw Refusal{QStringLiteral("Missing or invalid %1").arg(field)};
}

} // namespace

double Form::number(const QString& field) const {
    bool valid = false;
    const double value = text(field).toDouble(&valid);
    requireValid(valid, field);
    return value;
}

QDate Form::date(const QString& field, const QString& format) const {
    const QDate day = QDate::fromString(text(field), format);
    requireValid(day.isValid(), field);
    return day;
}

std::vector<int> Form::amounts(const QString& field, int count) const {
    // Text that is not a JSON array gives an empty list, which then fails the count check.
    const QJsonArray list = QJsonDocument::fromJson(text(field).toUtf8()).array();
    requireValid(list.size() == count, field);
    std::vector<int> values;
    for (const QJsonValue entry : list) {
        // An entry that is not a whole number, such as 2.5 or a string, becomes -1, so the next
        // check catches it together with the negative ones.
        values.push_back(entry.toInt(-1));
        requireValid(values.back() >= 0, field);
    }
    return values;
}

const Game& Form::game() const {
    const Game* found = findGame(text("game_code"));
    requireValid(found != nullptr, "game_code");
    return *found;
}

} // namespace practice
