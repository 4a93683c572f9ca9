#pragma once

#include "practice_server/house.h"

#include <QByteArray>
#include <QMap>

#include <functional>

namespace practice {

struct Options {
    QString player = "demo";
    QString password = "demo";
    double balance = 10000;
    int period = 60; ///< seconds between draws
    quint32 seed = 1;
    QString address = "http://127.0.0.1:8750"; ///< what the configuration file points to
};

struct Request {
    QString path; ///< without a query
    QMap<QString, QString> form;
    QMap<QString, QString> headers;
};

struct Response {
    int status;
    QByteArray content_type;
    QByteArray body;
};

/// The whole practice server but for its socket: it answers the configuration file and every
/// operation at "/api/<configuration key>". It has no timer; each call first does whatever the
/// clock says is due. Not thread-safe.
class Casino {
public:
    Casino(Options options, std::function<QDateTime()> clock);

    Response handle(const Request& request);

    // For tests. An unknown game code throws std::invalid_argument.

    double balance();
    /// Every ticket sold, oldest first.
    const std::vector<Ticket>& tickets();
    /// The game's most recently fixed result.
    Result lastResult(const QString& game_code);
    /// Decides the game's next result that is not fixed yet. Roulette ignores the bonus.
    void arrangeNextDraw(const QString& game_code, int number, int bonus = 1);

private:
    void catchUp();

    std::function<QDateTime()> clock_;
    QString address_;
    House house_;
};

} // namespace practice
