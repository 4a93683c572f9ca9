#pragma once

#include "practice_server/casino.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>

namespace practice {

using Fields = QMap<QString, QString>;

/// The JSON text of `count` amounts, all 0 but those given by index.
inline QString listOf(int count, const std::map<int, int>& amounts = {}) {
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(amounts.contains(i) ? amounts.at(i) : 0);
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

inline Fields with(Fields fields, const Fields& changes) {
    fields.insert(changes);
    return fields;
}

/// A casino with its default options, logged in, twenty seconds into the minute 14:05.
class CasinoTest : public testing::Test {
protected:
    CasinoTest() { key = logIn("demo", "demo")["data"]["entry_key"].toString(); }

    QJsonValue post(const QString& operation, const Fields& form = {}) {
        const Request request{"/api/" + operation, form, {{"authorization", "Bearer " + key}}};
        return QJsonDocument::fromJson(casino.handle(request).body).object();
    }

    QJsonValue logIn(const QString& player, const QString& password) {
        return post("room_login", {{"player", player}, {"password", password}});
    }

    /// Ten credits on one digit of the single wheel.
    static Fields digitTicket(int digit) {
        return {{"game_code", "G-1"},
                {"auto_claim", "false"},
                {"bet_values", listOf(10, {{digit, 10}})},
                {"total_bet_amount", "10"}};
    }

    /// Returns the fields that name the new ticket.
    Fields buy(const Fields& ticket) {
        const QJsonValue reply = post("room_lot", ticket);
        EXPECT_EQ(reply["success"], true) << qPrintable(reply["message"].toString());
        return {{"game_code", ticket["game_code"]},
                {"coupon_code", reply["coupon_code"].toString()}};
    }

    void drawAs(const QString& game_code, int number, int bonus = 1) {
        casino.arrangeNextDraw(game_code, number, bonus);
        now = now.addSecs(60);
    }

    static bool isRefusal(const QJsonValue& reply) {
        return reply["success"] == false && !reply["message"].toString().isEmpty();
    }

    QDateTime now{QDate(2024, 5, 7), QTime(14, 5, 20)};
    Casino casino{{}, [this] { return now; }};
    QString key;
};

} // namespace practice
