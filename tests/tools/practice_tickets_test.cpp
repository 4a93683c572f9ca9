/*
 * Follows tickets from purchase to payment: what a win pays, which tickets are refused, how claims
 * and cancellations move the balance, and what history and report say of them. Tests buy through
 * the fixture, fix the result and pass the draw with `drawAs`, then compare replies with sums
 * worked out by hand. The balance starts at 10000 and runs on within a test, so the order of
 * purchases and claims matters to the expected numbers. `drawAs` moves the clock by a whole
 * minute, which keeps it at second 20, where sales are open and results are told.
 */
#include "casino_fixture.h"

#include "practice_server/roulette.h"

#include <set>

namespace practice {
namespace {

class PracticeTickets : public CasinoTest {
protected:
    /// 10 on the number 17 and 5 on red.
    static Fields rouletteTicket() {
        // The ticket states what each number would pay: 10 * 36 = 360 on 17, and 5 * 2 = 10 on a
        // red number. 17 is not red, so the two never add up. In the bets, position 20 is the
        // number 17 and position 158 is red.
        std::map<int, int> wins{{17, 360}};
        for (const int red : {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36})
            wins[red] = 10;
        return {{"game_code", "G-12"},
                {"bet_values", listOf(160, {{20, 10}, {158, 5}})},
                {"win_values", listOf(38, wins)}};
    }

    // With "all" at "1" the dates limit the list, and "2" lifts that limit. With "unclaimed" at
    // "1" tickets of any status are listed, and "2" leaves only wins not yet claimed.
    const Fields today{{"game_code", "G-1"},
                       {"date_from", "2024-05-07"},
                       {"date_to", "2024-05-07"},
                       {"all", "1"},
                       {"unclaimed", "1"}};
};

TEST_F(PracticeTickets, EveryGamePaysItsMultipleTimesTheBonus) {
    // 5 on the number 0 and 10 on the number 9. For G-1 a 9 pays 10 * 9 * 2 = 180 with the bonus
    // of 2, and for G-18 a 0 pays 5 * 21 * 2 = 210.
    const auto one_list = [](const char* code, int count) {
        return Fields{{"game_code", code}, {"bet_values", listOf(count, {{0, 5}, {9, 10}})}};
    };
    // The tickets with several lists also hold bets that must lose, such as the 4 on andar 5 when
    // 57 is drawn. That draw pays 1 * 9 * 2 = 18 on the last digit, 2 * 9 * 2 = 36 on the first
    // and 3 * 90 * 2 = 540 on the pair, 594 together. 407 likewise pays on 7, on 07 and on 407.
    const struct {
        Fields ticket; // each of 15 credits
        int number;
        int win; // with a bonus of 2
        // One list gives one amount, so the detail defaults to the win. Tickets with several lists
        // give an object with an amount for each.
        QJsonValue detail = win;
    } rounds[] = {
        {one_list("G-1", 10), 9, 180},
        {one_list("G-1", 10), 8, 0},
        {one_list("G-5", 12), 9, 200},
        {one_list("G-6", 16), 9, 280},
        {one_list("G-17", 20), 9, 360},
        {one_list("G-18", 24), 0, 210},
        {one_list("G-7", 52), 9, 900},
        {rouletteTicket(), 17, 360}, // which has no bonus
        {rouletteTicket(), 37, 0},
        {{{"game_code", "G-3"},
          {"andarbet", listOf(10, {{7, 1}, {5, 4}})},
          {"baharbet", listOf(10, {{5, 2}, {7, 5}})},
          {"doublebet", listOf(100, {{57, 3}})}},
         57,
         594,
         QJsonObject{{"andar_win", 18}, {"bahar_win", 36}, {"double_win", 540}}},
        {{{"game_code", "G-4"},
          {"single_bet", listOf(10, {{7, 1}, {4, 4}})},
          {"double_bet", listOf(100, {{7, 2}, {40, 5}})},
          {"triple_bet", listOf(1000, {{407, 3}})}},
         407,
         5778,
         QJsonObject{{"single_won", 18}, {"double_won", 360}, {"triple_won", 5400}}},
    };
    double balance = 10000;
    for (const auto& round : rounds) {
        SCOPED_TRACE(qPrintable(round.ticket["game_code"]));
        const Fields ticket =
            buy(with(round.ticket, {{"auto_claim", "true"}, {"total_bet_amount", "15"}}));
        EXPECT_TRUE(post("coupon_details", ticket)["win_number"].isNull());
        drawAs(ticket["game_code"], round.number, 2);
        // These tickets claim by themselves, so a win reaches the balance without `prize_pay`.
        // After the first round it is 10000 + 180 - 15 = 10165.
        balance += round.win - 15;

        const QJsonValue result = post("room_win", ticket);
        EXPECT_EQ(result["total_coupon_amount"], round.win);
        EXPECT_EQ(result["balance"], balance);
        const QJsonValue details = post("coupon_details", ticket);
        EXPECT_EQ(details["win_number"], round.number);
        EXPECT_EQ(details["win_amount"], round.detail);
    }
}

TEST(PracticeRoulette, PositionsCoverTheirNumbersInTicketOrder) {
    const std::map<int, std::set<int>> samples{
        {1, {0, 2, 37}},     {40, {37}},
        {43, {2, 37}},       {47, {2, 3}},
        {69, {35, 36}},      {80, {31, 34}},
        {81, {2, 5}},        {102, {33, 36}},
        {104, {2, 3, 5, 6}}, {124, {32, 33, 35, 36}},
        {136, {34, 35, 36}}, {147, {31, 32, 33, 34, 35, 36}}};
    int entries = 0;
    std::set<int> outside_on_17;
    for (int position = 0; position < 160; ++position) {
        std::set<int> covered;
        int paid = 0;
        for (int number = 0; number < 38; ++number) {
            paid += roulette::pays(position, number);
            if (roulette::pays(position, number) > 0)
                covered.insert(number);
        }
        // A position pays 36 divided by how many numbers it covers, so the payments over all 38
        // numbers add up to 36: one number pays 36, three pay 12 each, and six pay 6 each.
        EXPECT_EQ(paid, 36) << position;
        EXPECT_TRUE(!samples.contains(position) || samples.at(position) == covered) << position;
        entries += static_cast<int>(covered.size());
        if (position >= 148 && covered.contains(17))
            outside_on_17.insert(position);
    }
    // The samples name only some positions. This total of covered numbers would shift if another
    // position covered one too many or too few.
    EXPECT_EQ(entries, 541);
    EXPECT_EQ(outside_on_17, (std::set{149, 152, 154, 156, 159}));
}

TEST_F(PracticeTickets, AFaultyTicketIsRefusedAndCostsNothing) {
    // Each fault is laid over a valid ticket of 10 credits and leaves the rest in order. The list
    // with 20 and -10 still adds up to 10, for example, so only the negative amount can be the
    // reason for the refusal. The last one states the right total but leaves out what red would
    // pay.
    const Fields faults[] = {
        {{"game_code", "G-2"}},
        {{"total_bet_amount", "11"}},
        {{"total_bet_amount", ""}},
        {{"bet_values", "[10]"}},
        {{"bet_values", "[10,"}},
        {{"bet_values", "[20,-10,0,0,0,0,0,0,0,0]"}},
        {{"bet_values", "[9.5,0.5,0,0,0,0,0,0,0,0]"}},
        {{"bet_values", R"([10,"0",0,0,0,0,0,0,0,0])"}},
        {{"bet_values", listOf(10)}, {"total_bet_amount", "0"}},
        {{"bet_values", listOf(10, {{0, 10001}})}, {"total_bet_amount", "10001"}},
        with(rouletteTicket(),
             {{"total_bet_amount", "15"}, {"win_values", listOf(38, {{17, 360}})}}),
    };
    for (const Fields& fault : faults)
        EXPECT_TRUE(isRefusal(post("room_lot", with(digitTicket(1), fault)))) << &fault - faults;
    EXPECT_EQ(casino.balance(), 10000);
    EXPECT_TRUE(casino.tickets().empty());

    // The whole balance may be staked; one credit more was refused above.
    buy(with(digitTicket(1),
             {{"bet_values", listOf(10, {{0, 10000}})}, {"total_bet_amount", "10000"}}));
    EXPECT_EQ(casino.balance(), 0);
}

TEST_F(PracticeTickets, AWinIsPaidOnceAndOnlyWhenClaimed) {
    const Fields winner = buy(digitTicket(3));
    const Fields loser = buy(digitTicket(4));
    buy(digitTicket(3));
    buy(digitTicket(3));
    EXPECT_TRUE(isRefusal(post("prize_pay", winner)));
    drawAs("G-1", 3);
    // Adds up the three tickets on 3 at 10 * 9 = 90 each, not just the one named. The win is told
    // but not yet paid, so the balance below is still 10000 less four stakes.
    EXPECT_EQ(post("room_win", winner)["total_coupon_amount"], 270);
    EXPECT_EQ(post("room_win", {{"game_code", "G-5"}})["total_coupon_amount"], 0);
    for (const Fields& wrong :
         {loser, with(winner, {{"game_code", "G-5"}}), with(winner, {{"coupon_code", "10000005"}}),
          with(winner, {{"coupon_code", "x"}})})
        EXPECT_TRUE(isRefusal(post("prize_pay", wrong)));
    EXPECT_TRUE(isRefusal(post("allprize_pay", {{"game_code", "G-5"}})));
    EXPECT_EQ(casino.balance(), 9960);

    const QJsonValue paid = post("prize_pay", winner);
    EXPECT_EQ(paid["balance"], 10050);
    EXPECT_EQ(paid["win_amount"], 90);
    EXPECT_EQ(paid["coupon_win_time"], "2024-05-07 14:06:20");
    EXPECT_TRUE(isRefusal(post("prize_pay", winner)));
    // Pays the two wins that are left, 10050 + 2 * 90 = 10230. The one claimed above is not paid
    // again.
    EXPECT_EQ(post("allprize_pay", winner)["balance"], 10230);
    EXPECT_TRUE(isRefusal(post("allprize_pay", winner)));
}

TEST_F(PracticeTickets, ACancelRefundsOnceAndOnlyUntilTheResultIsFixed) {
    const Fields cancelled = buy(with(digitTicket(3), {{"auto_claim", "true"}}));
    const Fields kept = buy(digitTicket(4));
    const QJsonValue reply = post("coupon_rem", cancelled);
    EXPECT_EQ(reply["status"], true);
    // Two tickets were bought and one stake came back: 10000 - 20 + 10.
    EXPECT_EQ(reply["balance"], 9990);
    EXPECT_TRUE(isRefusal(post("coupon_rem", cancelled)));
    EXPECT_TRUE(isRefusal(post("coupon_rep", cancelled)));

    casino.arrangeNextDraw("G-1", 3);
    // Second 55, at which the result is fixed. From here a cancellation would let a player take
    // back a ticket known to lose.
    now.setTime({14, 5, 55});
    EXPECT_TRUE(isRefusal(post("coupon_rem", kept)));
    EXPECT_TRUE(isRefusal(post("prize_pay", cancelled)));
    // The cancelled ticket was on the arranged number and set to claim by itself, so an unchanged
    // balance shows that it got nothing beyond its refund.
    EXPECT_EQ(casino.balance(), 9990);
    EXPECT_EQ(post("coupon_rep", kept)["coupon_details"],
              (QJsonArray{0, 0, 0, 0, 10, 0, 0, 0, 0, 0}));
}

TEST_F(PracticeTickets, HistoryAndReportTellWhatBecameOfEachTicket) {
    const Fields claimed = buy(digitTicket(3));
    buy(digitTicket(3));
    buy(digitTicket(4));
    // Bought and cancelled at once. It stays in the history, but its stake is missing from the
    // report's total.
    post("coupon_rem", buy(digitTicket(3)));
    drawAs("G-1", 3, 2);
    post("prize_pay", claimed);
    // Bought after the draw, so it waits for the next one. The ticket for G-5 below must not
    // appear among those of G-1.
    buy(digitTicket(3));
    buy(with(digitTicket(3), {{"game_code", "G-5"}, {"bet_values", listOf(12, {{3, 10}})}}));

    const QJsonArray rows = post("player_datas", today)["data"].toArray();
    QStringList statuses;
    for (const QJsonValue row : rows)
        statuses << row["status"].toString();
    ASSERT_EQ(statuses.join(',').toStdString(), "PENDING,CANCELLED,NO WIN,WON,DONE");
    EXPECT_TRUE(rows.first()["win_number"].isNull());
    // The oldest ticket comes last. Its play is the one before the current play, its profit is the
    // house's, 10 - 180 = -170, and the credit after the claim is 10000 less three stakes plus
    // 180.
    EXPECT_EQ(rows.last(),
              (QJsonObject{{"coupon_code", claimed["coupon_code"]},
                           {"coupon_time", "2024-05-07 14:06:00"},
                           {"coupon_buy_time", "2024-05-07 14:05:20"},
                           {"play_count", post("room_win", today)["play_count"].toInt() - 1},
                           {"play_amount", 10},
                           {"status", "DONE"},
                           {"win_number", 3},
                           {"bonus", 2},
                           {"win_amount", 180},
                           {"coupon_profit", -170},
                           {"credit_before_play", 10000},
                           {"credit_after_claim", 10150}}));
    // Row 3 is the ticket that won and was not claimed.
    EXPECT_EQ(post("player_datas", with(today, {{"unclaimed", "2"}}))["data"], QJsonArray{rows[3]});

    // Four stakes of 10 count, the pending one included. The profit is 40 - 360 = -320, and taking
    // off the parent's 2 leaves -322 to pay.
    EXPECT_EQ(post("accounts_datas", today), (QJsonObject{{"success", true},
                                                          {"date_from", "2024-05-07"},
                                                          {"date_to", "2024-05-07"},
                                                          {"player_name", "demo"},
                                                          {"total_coupon_amt", 40},
                                                          {"total_win_amt", 360},
                                                          {"total_claim_amt", 180},
                                                          {"total_unclaim_amt", 180},
                                                          {"total_profit", -320},
                                                          {"parent_profit", 2},
                                                          {"total_to_pay", -322}}));
}

TEST_F(PracticeTickets, HistoryIsPagedByFiftyWithinItsDays) {
    for (int i = 0; i < 60; ++i)
        buy(digitTicket(1));
    now = now.addDays(1);
    buy(digitTicket(1));
    // The first day has 60 tickets, so its second page holds 10, and a page beyond the end gives
    // the last one. Including the next day, by date or by "all", makes it 61 and the second page
    // 11. A first day after the last one finds nothing, which still counts as page 1 of 1.
    const struct {
        Fields asked;
        int rows, page, pages;
    } cases[] = {
        {{}, 50, 1, 2},
        {{{"page", "2"}}, 10, 2, 2},
        {{{"page", "9"}}, 10, 2, 2},
        {{{"page", "2"}, {"date_to", "2024-05-08"}}, 11, 2, 2},
        {{{"page", "2"}, {"all", "2"}}, 11, 2, 2},
        {{{"date_from", "2024-05-08"}}, 0, 1, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const QJsonValue reply = post("player_datas", with(today, expected.asked));
        EXPECT_EQ(reply["data"].toArray().size(), expected.rows);
        EXPECT_EQ(reply["current_page"], expected.page);
        EXPECT_EQ(reply["total_pages"], expected.pages);
    }
    // The totals cover the whole selection, not the 50 rows of the page: 60 tickets, and 60 * 10 =
    // 600 credits.
    EXPECT_EQ(post("player_datas", today)["total_summary_act"], 60);
    EXPECT_EQ(post("accounts_datas", today)["total_coupon_amt"], 600);
}

} // namespace
} // namespace practice
