/*
 * Checks the draw timetable and the results that the server tells, by setting the fixture's `now`
 * and asking again. In the default period of 60 seconds a result is withheld from second 50, and
 * from second 55 it is fixed and sales are closed. A draw falls on the full minute, and past
 * results are listed newest first.
 */
#include "casino_fixture.h"

#include <set>

namespace practice {
namespace {

class PracticeDraws : public CasinoTest {
protected:
    QJsonArray resultsOf(const QString& code, const QString& day) {
        return post("winning_pos", {{"game_code", code}, {"date", day}})["data"].toArray();
    }

    const Fields triple{{"game_code", "G-4"}};
};

TEST_F(PracticeDraws, TheResultIsHeldThenToldUntilTheNextOneIsNear) {
    // The clock goes from 14:05:20 to 14:06:20, so 111 is the draw of 14:06 and 407 is arranged
    // for 14:07.
    drawAs("G-4", 111);
    casino.arrangeNextDraw("G-4", 407, 3);
    const struct {
        QTime time;
        int counter;
        QJsonValue number; // undefined while on hold
    } moments[] = {
        {{14, 6, 49, 999}, 49, 111},
        {{14, 6, 50}, 50, QJsonValue::Undefined},
        {{14, 6, 54, 999}, 54, QJsonValue::Undefined},
        {{14, 6, 55}, 55, 407},
        {{14, 7, 0}, 0, 407},
        {{14, 7, 46}, 46, 407},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.counter);
        now.setTime(moment.time);
        EXPECT_EQ(post("time_adj", triple)["game_counter"], moment.counter);
        const QJsonValue reply = post("room_win", triple);
        EXPECT_EQ(reply["success"], moment.number.isUndefined() ? QJsonValue("OnHold") : true);
        // On hold the reply has no such member, which reads as undefined and equals the undefined
        // in the table.
        EXPECT_EQ(reply["win_number"], moment.number);
    }

    const QJsonValue reply = post("room_win", triple);
    EXPECT_EQ(reply["bonus"], 3);
    EXPECT_EQ(reply["next_coupon_time"], "14:08");
    EXPECT_EQ(reply["history_number"].toArray().size(), 16);
    EXPECT_EQ(reply["history_number"][0], 407);
    // The shorter histories are the last digits of the same draws: 111 gives the double 11, and
    // 407 the single 7.
    EXPECT_EQ(reply["history_number"][1], 111);
    EXPECT_EQ(reply["history_double"][1], 11);
    EXPECT_EQ(reply["history_single"][0], 7);
    EXPECT_EQ(reply["history_bonus"][0], 3);
    EXPECT_EQ(reply["history_time"][0], "14:07");
}

TEST_F(PracticeDraws, AFixedResultIsNotShownOrSoldBeforeItsDraw) {
    const Fields game{{"game_code", "G-3"}};
    drawAs("G-3", 57, 2);
    casino.arrangeNextDraw("G-3", 80);
    now.setTime({14, 6, 54, 999});
    // This ticket is for G-1, so the closing time is seen to hold for it as well as for G-3, whose
    // result is arranged.
    buy(digitTicket(1));
    now.setTime({14, 6, 55});
    EXPECT_TRUE(isRefusal(post("room_lot", digitTicket(1))));

    const QJsonValue start = post("game_start", game);
    EXPECT_EQ(start["game_code"], "G-3");
    EXPECT_EQ(start["game_total_counter"], 60);
    EXPECT_EQ(start["game_counter"], 55);
    EXPECT_EQ(start["next_drawtime"], "14:07");
    // 80 is already fixed at this second, but the start of a game still tells the last draw. Of
    // 57, andar is the last digit and bahar the first.
    EXPECT_EQ(start["last_win_number"], 57);
    EXPECT_EQ(start["last_bonus"], 2);
    EXPECT_EQ(start["history_andar"][0], 7);
    EXPECT_EQ(start["history_bahar"][0], 5);
    EXPECT_EQ(start["play_count"], post("room_win", game)["play_count"]);
    EXPECT_EQ(resultsOf("G-3", "2024/05/07").at(0)["number"], 57);

    // Sales stay closed, since reopening them would sell tickets on a result that is already
    // fixed.
    now.setTime({14, 6, 30}); // the clock is put back
    EXPECT_TRUE(isRefusal(post("room_lot", digitTicket(1))));
    now.setTime({14, 7, 0});
    EXPECT_EQ(resultsOf("G-3", "2024/05/07").at(0)["number"], 80);
}

TEST_F(PracticeDraws, PastDaysAreFilledWithEveryNumberAndOccasionalBonuses) {
    // At 14:05:20 the day has had the draws from 00:00 to 14:05, which is 840 of the full hours
    // and 6 more.
    EXPECT_EQ(resultsOf("G-1", "2024/05/07").size(), 14 * 60 + 6);
    EXPECT_EQ(resultsOf("G-1", "2024/05/08").size(), 0);
    EXPECT_TRUE(isRefusal(post("winning_pos", {{"game_code", "G-1"}, {"date", "07/05/2024"}})));

    const std::pair<const char*, int> games[] = {{"G-1", 10},  {"G-5", 12},  {"G-6", 16},
                                                 {"G-17", 20}, {"G-18", 24}, {"G-7", 52},
                                                 {"G-12", 38}};
    for (const auto& [code, count] : games) {
        SCOPED_TRACE(code);
        const QJsonArray rows = resultsOf(code, "2024/05/06");
        ASSERT_EQ(rows.size(), 1440);
        EXPECT_EQ(rows.first()["result_time"], "23:59");
        EXPECT_EQ(rows.last()["result_time"], "00:00");
        std::set<int> numbers;
        int bonuses = 0;
        for (const QJsonValue row : rows) {
            numbers.insert(row["number"].toInt());
            bonuses += row["bonus"].toInt() > 1 ? 1 : 0;
        }
        EXPECT_EQ(std::ssize(numbers), count);
        EXPECT_EQ(*numbers.rbegin(), count - 1);
        EXPECT_EQ(bonuses > 0, code != std::string("G-12"));
        EXPECT_LT(bonuses, 1440 / 4);
    }
}

TEST_F(PracticeDraws, SeedAndPeriodAreOptions) {
    const auto start_with = [this](const Options& options) {
        // The new casino knows no earlier login, so a new key is needed before the next request.
        casino = Casino(options, [this] { return now; });
        key = logIn("demo", "demo")["data"]["entry_key"].toString();
        return post("game_start", triple);
    };
    EXPECT_EQ(start_with({.seed = 7}), start_with({.seed = 7}));
    EXPECT_NE(start_with({.seed = 7}), start_with({.seed = 8}));

    const QJsonValue start = start_with({.period = 45});
    // Counted in 45 seconds from midnight, 14:05:20 is second 50720. The last draw was at 1127 *
    // 45 = 50715, which is 14:05:15, 5 seconds ago.
    EXPECT_EQ(start["game_counter"], 5);
    EXPECT_EQ(start["history_time"][0], "14:05:15");
}

} // namespace
} // namespace practice
