/*
 * Answers the operations that concern the player's account: opening and closing a session, reading
 * the details and changing the password. logIn adds a fresh entry key to the house's set,
 * perform() in casino.cpp looks for that key before running an operation that needs a login, and
 * logOut takes it out again. A failed check leaves as a Refusal, which perform() turns into the
 * reply.
 */
#include "practice_server/operations.h"
#include "practice_server/refusal.h"

#include <QUuid>

namespace practice {

QJsonObject logIn(const Call& call) {
    House& house = call.house;
    require(call.form.text("player") == house.player &&
                call.form.text("password") == house.password,
            "Wrong user name or password");
    const QString key = QUuid::createUuid().toString(QUuid::Id128);
    house.entry_keys.insert(key);
    return {{"data", QJsonObject{{"balance", house.ledger.balance()}, {"entry_key", key}}}};
}

QJsonObject keepAlive(const Call&) {
    return {};
}

QJsonObject logOut(const Call& call) {
    call.house.entry_keys.remove(call.entry_key);
    return {};
}

QJsonObject playerDetails(const Call& call) {
    // The one account has no agents above it.
    return {{"balance", call.house.ledger.balance()},
            {"player_id", 1},
            {"parent", 0},
            {"s_parent", 0},
            {"ss_parent", 0}};
}

QJsonObject changePassword(const Call& call) {
    const QString wanted = call.form.text("new_password");
    require(call.form.text("cur_password") == call.house.password, "The current password is wrong");
    require(!wanted.isEmpty(), "The new password is empty");
    require(call.form.text("con_password") == wanted, "The new passwords do not match");
    // Comes after all the checks, so a refused request leaves the old password in force.
    call.house.password = wanted;
    return {};
}

} // namespace practice
