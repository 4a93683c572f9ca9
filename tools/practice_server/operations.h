#pragma once

#include "practice_server/form.h"
#include "practice_server/house.h"

#include <QJsonObject>

namespace practice {

/// One request being answered.
struct Call {
    House& house;
    Form form;
    QString entry_key;
};

/// The terminal cuts date and time out of this by position.
inline QString stamp(const QDateTime& time) {
    return time.toString(u"yyyy-MM-dd HH:mm:ss");
}

/// The members by which every reply about a sold ticket identifies it.
QJsonObject receiptOf(const Ticket& ticket, const Draws& draws);

// An operation returns the members of its reply, `success` aside, or throws a Refusal.

// account_operations.cpp
QJsonObject logIn(const Call& call);
QJsonObject keepAlive(const Call& call);
QJsonObject logOut(const Call& call);
QJsonObject playerDetails(const Call& call);
QJsonObject changePassword(const Call& call);

// draw_operations.cpp
QJsonObject startGame(const Call& call);
QJsonObject syncTime(const Call& call);
QJsonObject drawResult(const Call& call);

// ticket_operations.cpp
QJsonObject purchase(const Call& call);
QJsonObject reprint(const Call& call);
QJsonObject cancel(const Call& call);
QJsonObject claim(const Call& call);
QJsonObject claimAll(const Call& call);
QJsonObject ticketDetails(const Call& call);

// listing_operations.cpp
QJsonObject ticketHistory(const Call& call);
QJsonObject resultsOfDay(const Call& call);
QJsonObject accountReport(const Call& call);

} // namespace practice
