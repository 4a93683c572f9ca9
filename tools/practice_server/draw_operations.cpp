/*
 * Tells clients about time and results: startGame gives the state on entering a game, syncTime the
 * seconds gone in the period, and drawResult the outcome of a draw. They read the house's draws
 * and ledger without changing them and rely on Casino having set the time beforehand. startGame
 * and drawResult differ in which draw they call the last, and both pass theirs to addHistory.
 */
#include "practice_server/operations.h"

#include <QJsonArray>

namespace practice {
namespace {

constexpr int history_length = 16;

/// With this little time left, whoever asks for a result means the coming one, not the last.
constexpr int hold_lead = 10;

void addHistory(QJsonObject& reply, const Draws& draws, const Game& game, Draw newest) {
    QMap<QString, QJsonArray> lists;
    // Newest first, so entry 0 is the draw the reply itself reports: from draw 100 the lists run
    // down to draw 85. Going below draw 0 is fine, as earlier draws have results too.
    for (Draw draw = newest; draw > newest - history_length; --draw) {
        const Result result = draws.resultOf(game, draw);
        lists["history_number"].append(result.number);
        lists["history_bonus"].append(result.bonus);
        lists["history_time"].append(draws.shortTimeOf(draw));
        // For G-3 a result of 73 adds 73 / 1 % 10 = 3 to history_andar and 73 / 10 % 10 = 7 to
        // history_bahar.
        for (const DigitHistory& digits : game.digit_histories)
            lists[digits.member].append(result.number / digits.divisor % digits.modulus);
    }
    for (const auto& [member, list] : lists.asKeyValueRange())
        reply.insert(member, list);
}

} // namespace

QJsonObject startGame(const Call& call) {
    const Game& game = call.form.game();
    const Draws& draws = call.house.draws;
    // Not the last one fixed: in a period's last seconds that would tell it before the wheel does.
    const Draw last = draws.coming() - 1;
    const Result result = draws.resultOf(game, last);
    QJsonObject reply{{"game_code", game.code},
                      {"balance", call.house.ledger.balance()},
                      {"last_win_number", result.number},
                      {"last_bonus", result.bonus},
                      {"game_total_counter", draws.period()},
                      {"game_counter", draws.secondsGone()},
                      {"play_count", Draws::serialOf(draws.coming())},
                      {"next_drawtime", draws.shortTimeOf(draws.coming())}};
    addHistory(reply, draws, game, last);
    return reply;
}

QJsonObject syncTime(const Call& call) {
    return {{"game_code", call.form.game().code}, {"game_counter", call.house.draws.secondsGone()}};
}

QJsonObject drawResult(const Call& call) {
    const Game& game = call.form.game();
    const Draws& draws = call.house.draws;
    // With a period of 60 this holds from second 50 to second 54. At second 55 the coming draw is
    // fixed and the reply below reports it.
    if (!draws.isFixed(draws.coming()) && draws.secondsLeft() <= hold_lead)
        return {{"success", "OnHold"}};

    const Draw draw = draws.lastFixed();
    const Result result = draws.resultOf(game, draw);
    // play_count depends on the game: after draw 7, one that counts on by itself is sent 100007,
    // the others 100008, the draw to bet on next.
    QJsonObject reply{{"balance", call.house.ledger.balance()},
                      {"win_number", result.number},
                      {"bonus", result.bonus},
                      {"play_count", Draws::serialOf(game.counts_on_by_itself ? draw : draw + 1)},
                      {"next_coupon_time", draws.shortTimeOf(draw + 1)},
                      {"total_coupon_amount", call.house.ledger.winsOf(game, draw)}};
    addHistory(reply, draws, game, draw);
    return reply;
}

} // namespace practice
