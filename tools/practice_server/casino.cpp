/*
 * Turns a request into a response by looking its path up in one table of operations, which also
 * supplies the addresses in the configuration file. handle() first brings the draws and the ledger
 * up to the clock, then perform() checks the entry key, runs the operation on the shared House and
 * turns a Refusal into an ordinary reply. The calls for tests catch up in the same way before they
 * read or arrange anything.
 */
#include "practice_server/casino.h"

#include "practice_server/operations.h"
#include "practice_server/refusal.h"

#include <QJsonDocument>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace practice {
namespace {

constexpr QStringView configuration_path = u"/tz_client/update/info.xml";
constexpr QStringView authorisation_header = u"Authorization";
constexpr QStringView bearer = u"Bearer ";

struct Operation {
    const char* key;
    QJsonObject (*answer)(const Call&);
    bool needs_login = true;

    QString path() const { return QStringLiteral("/api/") + key; }
};

// Each key serves twice, as an element name in the configuration file and as the end of the
// operation's path. An entry without a third value needs a login.
constexpr Operation operations[] = {
    {"room_login", logIn, false},
    {"player_alive", keepAlive},
    {"player_out", logOut},
    {"player_details", playerDetails},
    {"room_lock", changePassword},
    {"game_start", startGame},
    {"time_adj", syncTime},
    {"room_win", drawResult},
    {"room_lot", purchase},
    {"coupon_rep", reprint},
    {"coupon_rem", cancel},
    {"prize_pay", claim},
    {"allprize_pay", claimAll},
    {"coupon_details", ticketDetails},
    {"player_datas", ticketHistory},
    {"winning_pos", resultsOfDay},
    {"accounts_datas", accountReport},
};

Response configuration(const QString& address) {
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("configuration");
    xml.writeStartElement("item");
    xml.writeTextElement("product", "mobile_print_version");
    xml.writeTextElement("version", "2.0");
    xml.writeTextElement("build_path", address + '/');
    xml.writeTextElement("game_type", "1");
    xml.writeTextElement("room_auth", authorisation_header.toString());
    // Taken from the table that handle() searches, so the addresses given out are the ones
    // answered: room_lot becomes address_ followed by /api/room_lot.
    for (const Operation& operation : operations)
        xml.writeTextElement(operation.key, address + operation.path());
    // Also closes the item and configuration elements, which are still open here.
    xml.writeEndDocument();
    return {200, "application/xml", body};
}

Response json(int status, const QJsonObject& reply) {
    return {status, "application/json", QJsonDocument(reply).toJson(QJsonDocument::Compact)};
}

QJsonObject refused(const QString& message) {
    return {{"success", false}, {"message", message}};
}

QString entryKeyOf(const Request& request) {
    for (const auto& [name, value] : request.headers.asKeyValueRange()) {
        if (name.compare(authorisation_header, Qt::CaseInsensitive) == 0 &&
            value.startsWith(bearer))
            return value.sliced(bearer.size());
    }
    // Having no key is no error yet, since room_login is called without one; perform() decides
    // whether it matters.
    return {};
}

QJsonObject perform(const Operation& operation, const Call& call) {
    try {
        require(!operation.needs_login || call.house.entry_keys.contains(call.entry_key),
                "Please log in again");
        QJsonObject reply = operation.answer(call);
        // drawResult may have put "OnHold" here, which must not be overwritten with true.
        if (!reply.contains("success"))
            reply["success"] = true;
        return reply;
    } catch (const Refusal& refusal) {
        // Still goes out with status 200; handle() keeps 404 for unknown paths, so a client has to
        // read "success" to notice a refusal.
        return refused(refusal.message);
    }
}

const Game& knownGame(const QString& code) {
    const Game* game = findGame(code);
    if (game == nullptr)
        throw std::invalid_argument("no game has the code " + code.toStdString());
    return *game;
}

} // namespace

// Building house_ calls clock_, so clock_ has to stay declared before house_ in the class: members
// are initialised in the order of declaration, not in the order written here.
Casino::Casino(Options options, std::function<QDateTime()> clock)
    : clock_(std::move(clock)),
      address_(std::move(options.address)), house_{.player = std::move(options.player),
                                                   .password = std::move(options.password),
                                                   .draws = Draws(clock_(), options.period,
                                                                  options.seed),
                                                   .ledger = Ledger(options.balance)} {}

Response Casino::handle(const Request& request) {
    if (request.path == configuration_path)
        return configuration(address_);
    // Has to come before the operation, so that it sees wins already settled and draws already
    // fixed for this moment. The configuration above does not depend on the time.
    catchUp();
    for (const Operation& operation : operations) {
        if (request.path == operation.path())
            return json(200, perform(operation, {house_, Form(request.form), entryKeyOf(request)}));
    }
    return json(404, refused("No such address"));
}

double Casino::balance() {
    catchUp();
    return house_.ledger.balance();
}

const std::vector<Ticket>& Casino::tickets() {
    catchUp();
    return house_.ledger.tickets();
}

Result Casino::lastResult(const QString& game_code) {
    catchUp();
    // In the last seconds before a draw this is already the coming draw's result, because results
    // are fixed ahead.
    return house_.draws.resultOf(knownGame(game_code), house_.draws.lastFixed());
}

void Casino::arrangeNextDraw(const QString& game_code, int number, int bonus) {
    // arrangeNext counts from the last fixed draw, so with a stale time the result could land on a
    // draw that should already be fixed.
    catchUp();
    house_.draws.arrangeNext(knownGame(game_code), {number, bonus});
}

void Casino::catchUp() {
    // The time goes first, because settle() works from the draws as they stand.
    house_.draws.setTime(clock_());
    house_.ledger.settle(house_.draws);
}

} // namespace practice
