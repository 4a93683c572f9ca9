/*
 * Scripts the server's replies to the information panel and compares the rows that it then shows,
 * each written as one string with a bar between its cells. A reply has to be scripted before the
 * tap that asks for it. The tests cover the notation of results, the ticket history with its
 * filters and pages, texts far too long for their cells, replies that fail or arrive too late, and
 * the details of a bet. The tables of cases run on one rig, which moves to another game only when
 * the prefix changes.
 */
#include "panel/panel_rig.h"
#include "support/long_texts.h"

#include <QFont>
#include <QJsonDocument>

namespace tozaro::test {
namespace {

using testing::ElementsAre;

// Here success is the number 1, while other replies in these tests send true. The panel must
// accept both.
QJsonObject listing(const QJsonObject& row) {
    return {{"success", 1}, {"data", QJsonArray{row}}};
}

/// A list of `size` stakes that is zero but for `staked`.
QJsonArray stakes(int size, const QMap<int, int>& staked) {
    QJsonArray list;
    // A position that is missing from the map becomes 0, the default that QMap::value returns:
    // stakes(4, {{2, 5}}) gives 0, 0, 5, 0.
    for (int position = 0; position < size; ++position)
        list.append(staked.value(position));
    return list;
}

TEST(PanelLists, WriteResultsInEachGamesNotation) {
    struct Case {
        const char* prefix;
        // A null number leaves the result blank in both lists and is not read as 0. In the
        // "double" game an empty string does count as 0, hence "00 - 5K". A number beyond the deck
        // is written as it is: "card12" names 0 to 11, so 12 stays "12".
        QJsonValue number;
        // A missing bonus counts as 1: in "card12" the number 0 without a bonus is "JH - K" on a
        // ticket.
        QJsonValue bonus;
        // The list of draws leaves out a bonus of 1, while a ticket marks it with a letter: 7 is
        // "7" here and "7 - K" there. From 2 upwards both write it the same way, as in "7 - 3K".
        // The "amr" game shows no bonus in either.
        const char* as_draw;
        const char* on_ticket;
    };
    const std::vector<Case> cases{
        {"mono", 7, 1, "7", "7 - K"},
        {"mono", 7, 3, "7 - 3K", "7 - 3K"},
        {"mono", {}, 1, "", ""},
        {"card12", 0, {}, "JH", "JH - K"},
        {"card12", 11, 3, "KC - 3K", "KC - 3K"},
        {"card12", 12, 1, "12", "12 - K"},
        {"card16", 13, 1, "AS", "AS - K"},
        {"card52", 0, 1, "AH", "AH - K"},
        {"card52", 22, 2, "10S - 2K", "10S - 2K"},
        {"card20", 12, 1, "QD", "QD - K"},
        {"card24", 23, 1, "9C", "9C - K"},
        {"double", 0, 1, "00", "00 - N"},
        {"double", "", 5, "00 - 5K", "00 - 5K"},
        {"double", 7, 1, "07", "07 - K"},
        {"triple", 0, 1, "000", "000 - K"},
        {"triple", 42, 5, "042 - 5K", "042 - 5K"},
        {"amr", 37, 4, "00", "00"},
        {"amr", 0, 1, "0", "0"},
    };
    PanelRig p("mono");
    for (const Case& each : cases) {
        if (p.game.prefix != each.prefix)
            p.moveTo(each.prefix);
        p.openWith({QJsonObject{{"win_number", each.number}, {"bonus", each.bonus}}});
        EXPECT_THAT(p.tickets({"txt_result"}), ElementsAre(each.on_ticket)) << each.prefix;
        p.answer("winning_pos", listing({{"number", each.number}, {"bonus", each.bonus}}));
        p.tap("result_btn");
        EXPECT_THAT(p.results(), ElementsAre(each.as_draw)) << each.prefix;
    }
}

TEST(PanelLists, NameEveryCardByItsNumber) {
    for (const KnownGame& game : knownGames()) {
        if (!game.card_facts)
            continue;
        const CardFacts& deck = *game.card_facts;
        QStringList expected;
        QJsonArray draws;
        for (int number = 0; number < deck.cards(); ++number) {
            // The rank comes first, then the suit's first letter as a capital, as in "10S". The
            // expected names are built from the deck's own facts, so a deck of another size needs
            // no change here.
            expected += deck.ranks[deck.rankIndex(number)] + deck.suit(number).left(1).toUpper();
            draws.append(QJsonObject{{"number", number}});
        }
        PanelRig p(game);
        p.open();
        p.answer("winning_pos", {{"success", true}, {"data", draws}});
        p.tap("result_btn");
        QStringList names;
        for (const QVariant& row : p["info_result.Item_List"].get("rows").toList())
            names += row.toMap()["draw_result"].toString();
        // Joined into one line, so that a wrong order or a missing card shows up against the whole
        // deck.
        EXPECT_EQ(names.join(" "), expected.join(" ")) << game.name.toStdString();
    }
}

TEST(TicketHistory, ShowsEachMemberAsItComes) {
    PanelRig p("card12");
    // The first ticket has every member, the others only a few, whose absent cells must stay empty
    // and not show 0. The tag in the code has to appear as plain characters, and amounts keep
    // their form: 100.125 is not rounded and "10.0" keeps its zero. A time is split at its first
    // space and loses its zone, so "2026-03-05 01:02:00 PM IST" fills the date cell and "01:02:00
    // PM".
    p.openWith({QJsonObject{{"coupon_code", "<b>A1"},
                            {"play_count", 9},
                            {"credit_before_play", 100.125},
                            {"play_amount", "10.0"},
                            {"win_amount", 90},
                            {"coupon_profit", -80},
                            {"credit_after_claim", 180.5},
                            {"status", "NO WIN"},
                            {"coupon_time", "2026-03-05 01:02:00 PM IST"},
                            {"coupon_buy_time", "2026-03-04 11:59"}},
                QJsonObject{{"coupon_code", 7}, {"status", "PENDING"}},
                QJsonObject{{"coupon_code", 8}, {"win_amount", "0.00"}, {"status", "done"}}});
    EXPECT_THAT(
        p.tickets({"txt_ticket_id", "txt_game_id", "txt_start_point", "txt_played", "txt_won",
                   "txt_end", "txt_end_point", "txt_status", "txt_draw_date", "txt_draw_time",
                   "txt_ticket_date", "txt_ticket_time"}),
        ElementsAre(
            "<b>A1|9|100.125|10.0|90|-80|180.5|NO WIN|2026-03-05|01:02:00 PM|2026-03-04|11:59",
            "7|||||||PENDING||||", "8||||0.00|||done||||"));
    const std::vector<Object> rows = p.rows("info_gamehistory");
    EXPECT_EQ(rows[0]["txt_status"].get("color"), QColor(0xFFCC66));
    EXPECT_EQ(rows[1]["txt_status"].get("color"), QColor(0x0066FF));
    EXPECT_EQ(rows[2]["txt_status"].get("color"), QColor(0xFFF8E6))
        << "only the exact text is coloured";
    const auto wonStandsOut = [&rows](int row) {
        // A win is judged by its value: 90 is bold, while the text "0.00" is not, although it is
        // not empty.
        return rows[row]["txt_won"].get("font").value<QFont>().bold();
    };
    EXPECT_TRUE(wonStandsOut(0));
    EXPECT_FALSE(wonStandsOut(1));
    EXPECT_FALSE(wonStandsOut(2)) << "a win of nothing";

    p.select(0);
    p.select(1);
    // Selecting the second row must put the first back to frame 1, so that one ticket at a time
    // looks chosen.
    EXPECT_EQ(rows[0]["base"].frame(), 1);
    EXPECT_EQ(rows[1]["base"].frame(), 2);
    p.tap("btn_refresh");
    // A refresh fetches the list anew, so the choice made in the old list must not outlive it.
    EXPECT_FALSE(p.t.root().sfs_global.selected_Coupon);
}

TEST(PanelLists, HoldTextsLongerThanTheirCellsCutAndSendCodesAsTheyCame) {
    const QString text = megabyteOfWords();
    PanelRig p("mono");
    QJsonObject ticket;
    for (const char* member : {"coupon_code", "play_count", "credit_before_play", "play_amount",
                               "win_amount", "coupon_profit", "credit_after_claim", "status",
                               "coupon_time", "coupon_buy_time", "win_number", "bonus"})
        ticket[member] = text;
    // The second ticket is short. It must still read in full beside a row whose cells are all cut.
    p.openWith({ticket, QJsonObject{{"coupon_code", "T2"}, {"status", "PENDING"}}});
    const std::vector<Object> rows = p.rows("info_gamehistory");
    for (const char* cell : {"txt_ticket_id", "txt_game_id", "txt_start_point", "txt_played",
                             "txt_won", "txt_end", "txt_end_point", "txt_status"})
        expectHeldCut(rows.at(0)[cell], text);
    EXPECT_EQ(p.tickets({"txt_ticket_id", "txt_status"}).at(1), "T2|PENDING");
    expectEveryTextWithinItsBox(p.t);
    p.t.screenshot("panel-long-history");

    p.select(0);
    p.answer("prize_pay", {{"success", false}, {"message", "No"}});
    p.tap("btn_claim");
    // The cut is for display only. The request must carry the whole code, or the server could not
    // find the ticket.
    EXPECT_EQ(p.t.server.last("prize_pay")["coupon_code"], text);
    // A stake that is not a number is still listed, as a row with its text cut to the cell. The
    // ticket selected above is still the one asked about, after its claim was refused.
    p.answer("coupon_details", {{"success", true}, {"coupon_details", QJsonArray{text}}});
    p.tap("btn_details");
    EXPECT_EQ(p.t.server.last("coupon_details")["coupon_code"], text);
    expectHeldCut(p["betdetails_window.ticket_txt"], text);
    expectHeldCut(p.rows("betdetails_window").at(0)["txt_play"], text);
    expectEveryTextWithinItsBox(p.t);

    p.answer("winning_pos", listing({{"result_time", text}, {"number", 3}}));
    p.tap("result_btn");
    expectHeldCut(p.rows("info_result").at(0)["draw_time"], text);
    EXPECT_THAT(p.results(), ElementsAre("3"));

    QJsonObject report{{"success", 1}, {"player_name", text}};
    for (const char* amount :
         {"total_coupon_amt", "total_win_amt", "total_claim_amt", "total_unclaim_amt",
          "total_profit", "parent_profit", "total_to_pay"})
        report[amount] = 1;
    p.answer("accounts_datas", report);
    p.tap("report_btn");
    expectHeldCut(p["datas.txt_name"], text);
    expectEveryTextWithinItsBox(p.t);
}

TEST(TicketHistory, AsksForTheTabAndTheAllTicketsSwitch) {
    PanelRig p("card16");
    const auto asked = [&p] { return p.t.server.last("player_datas").form; };
    p.open();
    QMap<QString, QString> form{{"game_code", "G-6"},      {"date_from", "2026-03-05"},
                                {"date_to", "2026-03-05"}, {"all", "1"},
                                {"unclaimed", "1"},        {"page", "1"}};
    EXPECT_EQ(asked(), form);
    p.tap("history_all_enable_btn");
    p.tap("unclaimed_btn");
    // Each switch goes from "1" to "2" with its tap, and both values must go out together with the
    // dates and the page unchanged.
    form["all"] = form["unclaimed"] = "2";
    EXPECT_EQ(asked(), form);
}

TEST(TicketHistory, OffersThePagesThatTheReplyAllows) {
    struct Case {
        QJsonValue page, pages, count;
        bool prev, next;
    };
    PanelRig p("card12");
    // The next page needs a later page to exist and a count of at least 50: page 1 of 2 is not
    // enough with 49 tickets but is with 50, even when the count is sent as text. The previous
    // page needs a current page above 1. A missing total puts out the next button, and a missing
    // current page puts out both.
    for (const Case& each : {Case{1, 2, 49, false, false}, Case{1, 2, "50", false, true},
                             Case{2, 3, 120, true, true}, Case{3, 3, 120, true, false},
                             Case{2, {}, 120, true, false}, Case{{}, 3, 120, false, false}}) {
        p.answer("player_datas", {{"success", true},
                                  {"current_page", each.page},
                                  {"total_pages", each.pages},
                                  {"total_summary_act", each.count}});
        p.open();
        EXPECT_EQ(p["btn_prev"].lit(), each.prev);
        EXPECT_EQ(p["btn_next"].lit(), each.next);
        // Forgets the request that opening the panel sent, so that the count below holds only what
        // the taps send.
        p.t.server.sent.clear();
        // The slow answer keeps the first request open during the second tap, which must not ask
        // for a page again.
        p.t.server.otherwise = [](const Sent&) { return Script{.delay = 1s}; };
        p.t.tap("btn_next", 2);
        EXPECT_EQ(p.t.server.count("player_datas"), each.next ? 1 : 0);
    }
}

TEST(PanelLists, StayBusyUntilAReadableReply) {
    PanelRig p("card12");
    p.open();
    for (const auto& [tab, operation] :
         {std::pair{"history_btn", "player_datas"}, {"result_btn", "winning_pos"}}) {
        // A lost reply and a body that is not JSON both leave the loader showing. A readable
        // refusal takes it away, yet the row that it carries must not be listed.
        for (const auto& [script, busy] :
             {std::pair{Script{.failure = Failure::transport}, true},
              {Script{.body = "<html>"}, true},
              {Script{.body = R"({"success":false,"data":[{}]})"}, false}}) {
            p.t.server.script(operation, script);
            p.tap(tab);
            EXPECT_EQ(p["loader_mc"].visible(), busy) << operation;
            EXPECT_TRUE(p.results().empty() && p.rows("info_gamehistory").empty());
        }
    }
    for (const char* tab : {"rules_btn", "report_btn"}) {
        // Leaves the result tab busy, as its reply never comes. Moving on to a tab without that
        // list has to take the loader away.
        p.t.server.script("winning_pos", {.failure = Failure::transport});
        p.tap("result_btn");
        p.tap(tab);
        EXPECT_FALSE(p["loader_mc"].visible()) << tab;
    }
}

TEST(PanelLists, DropAReplyThatALaterRequestHasOvertaken) {
    PanelRig p("mono");
    // This reply is due a second later, long after the panel has been opened again on ticket T1.
    p.answer("player_datas", listing({{"coupon_code", "old"}}), 1s);
    p.open();
    p.answer("winning_pos", listing({{"number", 1}}), 1s);
    p.tap("result_btn");
    p.answer("winning_pos", listing({{"number", 2}}));
    p.tap("result_btn");
    p.openOnTicket();
    // Two requests for the same details: the slow one would list position 1, the quick one lists
    // position 2. Only the answer to the later request may be shown.
    p.answer("coupon_details", {{"success", true}, {"coupon_details", stakes(10, {{1, 5}})}}, 1s);
    p.tap("btn_details");
    p.answer("coupon_details", {{"success", true}, {"coupon_details", stakes(10, {{2, 5}})}});
    p.tap("btn_details");

    // Waits past the delay of 1 s, so the overtaken replies have arrived by now. Each list must
    // still show the newer one.
    p.t.wait(2s);
    EXPECT_THAT(p.tickets({"txt_ticket_id"}), ElementsAre("T1"));
    EXPECT_THAT(p.results(), ElementsAre("2"));
    EXPECT_THAT(p.details(), ElementsAre("Singles : 2|5|"));
}

TEST(BetDetails, ListTheStakedPositionsAndWhatEachWon) {
    struct Case {
        const char* prefix;
        // What was won is a single amount in some games and an object with one amount for each
        // kind of bet in others. A "double" ticket without it lists no rows at all, even though it
        // has stakes.
        QJsonValue stakes, drawn, won;
        /// None: the window stays hidden.
        QStringList rows;
    };
    const QJsonArray digits = stakes(10, {{3, 10}, {7, 20}});
    // The draw of 7 is read as 07: its first digit wins the bahar bet on 0, its second the andar
    // bet on 7, and the pair the double on 07.
    const QJsonObject doubles{{"andarbet", stakes(10, {{0, 1}, {7, 2}})},
                              {"baharbet", stakes(10, {{0, 3}, {7, 4}})},
                              {"doublebet", stakes(100, {{7, 5}, {70, 6}})}};
    // The draw of 42 is read as 042. The single on its last digit 2 wins, so does the double on
    // 42, and so does the triple on 042, but not the one on 142.
    const QJsonObject triples{{"single_bet", stakes(10, {{2, 1}, {4, 1}})},
                              {"double_bet", stakes(100, {{42, 2}})},
                              {"triple_bet", stakes(1000, {{42, 3}, {142, 3}})}};
    // Positions with a stake of 0 are left out, even when it comes as the text "0", and so is a
    // stake beyond the deck, such as position 12 in "card12". In "amr" a position is a spot on the
    // table, not the number drawn: position 37 is the bet on 34, while the draw of 37 is 00. The
    // win of 204 is shared out by row: 2 on three numbers brings 2 x 12 = 24, and 5 on 00 alone
    // brings 5 x 36 = 180.
    const std::vector<Case> cases{
        {"mono", digits, 7, 180, {"Singles : 3|10|", "Singles : 7|20|180"}},
        {"mono", digits, 7, 0, {"Singles : 3|10|", "Singles : 7|20|"}},
        {"mono", QJsonArray{5, "0", "2.50"}, {}, 45, {"Singles : 0|5|", "Singles : 2|2.50|"}},
        {"mono", {}, 7, 180, {}},
        {"card12", stakes(13, {{8, 2}, {12, 2}}), 8, 20, {"KH|2|20"}},
        {"double",
         doubles,
         7,
         QJsonObject{{"andar_win", 18}, {"bahar_win", 27}, {"double_win", 450}},
         {"Andar : 0|1|", "Andar : 7|2|18", "Bahar : 0|3|27", "Bahar : 7|4|", "Doubles : 07|5|450",
          "Doubles : 70|6|"}},
        {"double", doubles, 7, {}, {}},
        {"triple",
         triples,
         42,
         QJsonObject{{"single_won", 9}, {"double_won", 180}, {"triple_won", 2700}},
         {"Singles : 2|1|9", "Singles : 4|1|", "Doubles : 42|2|180", "Triples : 042|3|2700",
          "Triples : 142|3|"}},
        {"amr",
         stakes(160, {{1, 2}, {37, 1}, {40, 5}, {156, 10}}),
         37,
         204,
         {"0,2,00|2|24", "34|1|", "00|5|180", "Odd|10|"}},
    };
    PanelRig p("mono");
    for (const Case& each : cases) {
        if (p.game.prefix != each.prefix)
            p.moveTo(each.prefix);
        // The details belong to the selected ticket, so the panel is opened on one again for each
        // case, after any move to another game.
        p.openOnTicket();
        p.answer("coupon_details", {{"success", true},
                                    {"coupon_details", each.stakes},
                                    {"win_number", each.drawn},
                                    {"win_amount", each.won}});
        p.tap("btn_details");
        EXPECT_EQ(p.details().join("; "), each.rows.join("; "));
        // With nothing to list the window must not appear, not even as an empty frame or with the
        // rows of the case before.
        EXPECT_EQ(p["betdetails_window"].visible(), !each.rows.isEmpty());
    }
}

} // namespace
} // namespace tozaro::test
