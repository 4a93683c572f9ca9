/*
 * Checks who may use the practice server: what a request without a valid login gets, how far a
 * logout reaches, and how the password changes. The fixture logs in first and its `post` sends
 * `key` as the bearer token, so a test changes its identity by assigning `key`.
 */
#include "casino_fixture.h"

#include <QXmlStreamReader>

namespace practice {
namespace {

using PracticeAccount = CasinoTest;

TEST_F(PracticeAccount, EveryConfiguredOperationButTheLoginNeedsAnEntryKey) {
    const QString base = "http://127.0.0.1:8750";
    QXmlStreamReader xml(casino.handle({"/tz_client/update/info.xml", {}, {}}).body);
    // The first step enters the root element and the second its child, whose own children are then
    // read as name and address pairs.
    ASSERT_TRUE(xml.readNextStartElement() && xml.readNextStartElement());
    Fields item;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        item[name] = xml.readElementText();
    }
    EXPECT_EQ(item["product"], "mobile_print_version");
    EXPECT_EQ(item["version"], "2.0");
    EXPECT_EQ(item["room_auth"], "Authorization");
    EXPECT_EQ(item["room_login"], base + "/api/room_login");

    // No header text, no key, a wrong key, and the valid key without its "Bearer " prefix.
    const QString wrong_headers[] = {"", "Bearer ", "Bearer guess", key};
    for (const char* name :
         {"player_alive", "player_out", "player_details", "room_lock", "game_start", "time_adj",
          "room_lot", "room_win", "coupon_rem", "player_datas", "prize_pay", "allprize_pay",
          "winning_pos", "accounts_datas", "coupon_rep", "coupon_details"}) {
        for (const QString& header : wrong_headers) {
            const Response response = casino.handle(
                {item[name].mid(base.size()), digitTicket(1), {{"Authorization", header}}});
            EXPECT_EQ(response.body, R"({"message":"Please log in again","success":false})")
                << name;
        }
    }
    EXPECT_EQ(casino.handle({"/api/other", {}, {}}).status, 404);
}

TEST_F(PracticeAccount, ALogoutEndsOnlyItsOwnLogin) {
    const QString other = logIn("demo", "demo")["data"]["entry_key"].toString();
    EXPECT_EQ(post("player_out")["success"], true);
    EXPECT_TRUE(isRefusal(post("player_details")));
    key = other;
    EXPECT_EQ(post("player_details")["balance"], 10000);
}

TEST_F(PracticeAccount, ThePasswordIsCheckedAndCanBeChanged) {
    const Fields change{{"cur_password", "demo"}, {"new_password", "x"}, {"con_password", "x"}};
    // Each fault spoils one part of a valid change: the case of the old password, the repetition,
    // or the new password being empty. That "x" cannot log in afterwards shows that none of them
    // took effect.
    for (const Fields& fault : {Fields{{"cur_password", "Demo"}}, Fields{{"con_password", "y"}},
                                Fields{{"new_password", ""}, {"con_password", ""}}})
        EXPECT_TRUE(isRefusal(post("room_lock", with(change, fault))));
    EXPECT_TRUE(isRefusal(logIn("demo", "x")));
    EXPECT_TRUE(isRefusal(logIn("other", "demo")));

    EXPECT_EQ(post("room_lock", change)["success"], true);
    EXPECT_TRUE(isRefusal(logIn("demo", "demo")));
    EXPECT_EQ(logIn("demo", "x")["data"]["balance"], 10000);
}

} // namespace
} // namespace practice
