/*
 * Drives a simulated terminal against a scripted server through the lobby: its tabs, the start of
 * games, refusals and the change of password. A test that needs a special reply queues it with
 * server.script() under the request's name before the tap that sends the request, then reads
 * screens, texts and request counts. A queued reply answers one request, in the order of queueing;
 * after that the server replies as usual.
 */
#include "support/known_games.h"
#include "support/long_texts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tozaro::test {
namespace {

// The password panel must be open. The new password is fixed and holds an ampersand, a space and
// an accented letter, so it also tries the encoding of the form; a confirmation other than that
// text is a mismatch.
void submitPassword(Terminal& t, const QString& current, const QString& confirmation) {
    t.type("crntpassword", current);
    t.type("newpassword", "n&w é");
    t.type("confirmpassword", confirmation);
    t.tap("changepassword_btn");
}

TEST(Lobby, EachTabShowsItsOwnContentAndIsKeptOverAGame) {
    Terminal t({.casino = {.player = "Maximiliana Wellingtonia", .balance = 9999999.99}});
    t.logIn();
    EXPECT_TRUE(t.shown("drawLobby"));
    const QStringList tabs{"draw", "slot", "table", "scratch", "roulette"};
    for (const QString& tab : tabs) {
        t.tap(tab + "_lobby");
        t.screenshot("lobby-" + tab);
        EXPECT_EQ(t["border_mc"].label(), tab);
        for (const QString& other : tabs)
            EXPECT_EQ(t.shown(other + "Lobby"), other == tab);
    }
    // The loop ends on roulette, the tab that holds this button. With another tab last,
    // "roulette_lobby" would have to be tapped first.
    t.tap("americanRLT_blue_btn");
    t.tap("amr_btn_Close");
    EXPECT_TRUE(t.shown("rouletteLobby"));
    EXPECT_EQ(t.scheduler.pending(), 1) << "only the keep-alive runs in a still lobby";
}

// The first tap leaves the game, so the second lands on whatever the lobby has at the same point,
// which must not be its way out.
TEST(Lobby, ADoubleTapOnTheCloseButtonOfAGameDoesNotLogOut) {
    Terminal t;
    for (const KnownGame& game : knownGames()) {
        t.enter(game.code);
        for (const QString& button : {game.close_btn, game.small_close_btn}) {
            if (t.screen() == lobby_screen)
                t.enter(game.code);
            const QPointF point = t.bounds(button).center();
            t.tapAt(point);
            t.tapAt(point);
            ASSERT_EQ(t.screen(), lobby_screen) << game.name.toStdString();
            ASSERT_EQ(t.server.count("player_out"), 0) << game.name.toStdString();
        }
    }
}

TEST(Lobby, GamesStartOnlyAfterGoodPlayerDetails) {
    const struct {
        Script script;
        QString message;
    } cases[] = {
        {{.patch = {{"success", false}}}, "Something went wrong. Please Contact Office!"},
        {{.patch = {{"balance", "many"}}}, "Something went wrong!"},
        {{.body = "{"}, "Something went wrong!"},
        {{.failure = Failure::transport}, "Something went wrong!"},
        {{.delay = 1s}, ""},
    };
    // An empty message marks the case whose details are still on their way, the one case where the
    // loader shows. In all of them a tap on a game must send nothing.
    for (const auto& [script, message] : cases) {
        Terminal t;
        t.server.script("player_details", script);
        t.logIn();
        EXPECT_EQ(t.text("msg_disp_txt"), message);
        EXPECT_EQ(t.shown("game_loader"), message.isEmpty());
        EXPECT_EQ(t.text("game_loader.msg_txt"), "Loading Lobby...");
        t.tap("singleDigit_btn");
        EXPECT_EQ(t.server.count("game_start"), 0);
        t.tap("slot_lobby");
        EXPECT_EQ(t.text("msg_disp_txt"), "");
    }
}

TEST(Lobby, AGameStartThatCannotBeUsedLeavesThePlayerHere) {
    const QString wrong = "Something went wrong!";
    // In a script, patch changes single fields of the usual reply, drop removes fields and body
    // replaces it whole. A refusal shows the server's own words, markup and all, or nothing if it
    // has none. A success of 1 does not start a game, though a login accepts it.
    const struct {
        Script script;
        QString message;
    } cases[] = {
        {{.body = R"({"success":false,"message":"<i>Closed</i>"})"}, "<i>Closed</i>"},
        {{.body = R"({"success":false})"}, ""},
        {{.patch = {{"success", 1}}}, ""},
        {{.patch = {{"game_code", "G-99"}}}, ""},
        {{.failure = Failure::security}, wrong},
        {{.body = "null"}, wrong},
        {{.patch = {{"game_total_counter", 0}}}, wrong},
        {{.drop = {"game_counter"}}, wrong},
        {{.drop = {"balance"}}, wrong},
    };
    Terminal t;
    t.logIn();
    // One terminal goes through all the cases, so each also shows that the lobby can still send a
    // start after the failure before it.
    for (const auto& [script, message] : cases) {
        t.server.script("game_start", script);
        t.tap("twelveCard_btn");
        ASSERT_EQ(t.screen(), 2);
        EXPECT_EQ(t.text("msg_disp_txt"), message);
        EXPECT_FALSE(t.shown("game_loader"));
    }
}

TEST(Lobby, RefusalsLongerThanTheirBoxesAreHeldCutAndTheLobbyGoesOn) {
    const QString message = megabyteOfWords();
    Terminal t;
    t.logIn();
    t.server.script("game_start", {.patch = {{"success", false}, {"message", message}}});
    t.tap("twelveCard_btn");
    ASSERT_EQ(t.screen(), lobby_screen);
    expectHeldCut(t["msg_disp_txt"], message);
    t.screenshot("lobby-long-refusal");

    t.tap("Btn_Password");
    t.server.script("room_lock", {.patch = {{"success", false}, {"message", message}}});
    submitPassword(t, "demo", "other");
    expectHeldCut(t["passwordmessage"], message);
    t.tap("cancelpassword_btn");

    t.tap("twelveCard_btn");
    EXPECT_EQ(t.screen(), 4);
}

TEST(Lobby, AGameStartSeedsTheRecordForTheGameThatItStarts) {
    // Builds an expected history from texts. The numbers and strings that a server mixes must
    // compare equal to them: 3 and "4" are held as "3" and "4".
    const auto values = [](std::initializer_list<const char*> texts) {
        Values list;
        for (const char* text : texts)
            list.emplace_back(text);
        return list;
    };
    const struct {
        QString button;
        QJsonObject patch;
        std::function<void(const global&)> expect;
    } cases[] = {
        {"singleDigit_btn",
         {{"last_win_number", "7"},
          {"last_bonus", "3"},
          {"balance", "25.5"},
          {"game_total_counter", 120},
          {"game_counter", 30},
          {"play_count", "41"},
          {"next_drawtime", "12:02:00"},
          {"history_number", QJsonArray{3, "4"}},
          {"history_time", QJsonArray{"11:58"}},
          {"history_bonus", QJsonArray{2}}},
         [&](const global& g) {
             EXPECT_EQ(g.winNo, 7);
             EXPECT_EQ(g.bonus, 3);
             EXPECT_EQ(g.player_credit, Money::from(25.5));
             EXPECT_EQ(g.game_total_counter, 120);
             // The total counter less the counter: 120 - 30 = 90. Both fields start from this
             // value.
             EXPECT_EQ(g.time_left, 90);
             EXPECT_EQ(g.time_remaining, 90);
             EXPECT_EQ(g.game_count, 41);
             EXPECT_EQ(g.next_draw_time, "12:02:00");
             EXPECT_EQ(g.history_winNo, values({"3", "4"}));
             EXPECT_EQ(g.history_time, values({"11:58"}));
             EXPECT_EQ(g.history_bonus, values({"2"}));
         }},
        {"doubleDigit_btn",
         {{"last_win_number", 57},
          {"history_andar", QJsonArray{7}},
          {"history_bahar", QJsonArray{5}},
          {"history_number", QJsonArray{57}}},
         [&](const global& g) {
             EXPECT_EQ(g.winNo, 57);
             EXPECT_EQ(std::pair(g.double_pos_1, g.double_pos_2), std::pair(5, 7));
             EXPECT_EQ(g.history_andar, values({"7"}));
             EXPECT_EQ(g.history_bahar, values({"5"}));
             EXPECT_EQ(g.history_winNo, values({"57"}));
         }},
        {"trippleDigit_btn",
         {{"last_win_number", 407},
          {"history_single", QJsonArray{7}},
          {"history_double", QJsonArray{"07"}},
          {"history_number", QJsonArray{407}}},
         [&](const global& g) {
             EXPECT_EQ(g.winNo, 407);
             // 407 splits into 4, 0 and 7; the zero in the middle keeps its place.
             EXPECT_EQ(std::tuple(g.tripple_pos_1, g.tripple_pos_2, g.tripple_pos_3),
                       std::tuple(4, 0, 7));
             EXPECT_EQ(g.history_singles, values({"7"}));
             EXPECT_EQ(g.history_doubles, values({"07"}));
             EXPECT_EQ(g.history_tripples, values({"407"}));
             // This game's results go to history_tripples, so the list planted before the start
             // stays as it was.
             EXPECT_EQ(g.history_winNo, values({"kept"}));
         }},
        // A result out of a game's range stands the wheels as for 0.
        {"singleDigit_btn",
         {{"last_win_number", 12}},
         [](const global& g) { EXPECT_EQ(g.winNo, 0); }},
        {"doubleDigit_btn",
         {{"last_win_number", 150}},
         [](const global& g) {
             EXPECT_EQ(std::pair(g.double_pos_1, g.double_pos_2), std::pair(0, 0));
         }},
        {"trippleDigit_btn",
         {{"last_win_number", "x"}},
         [](const global& g) {
             EXPECT_EQ(std::tuple(g.tripple_pos_1, g.tripple_pos_2, g.tripple_pos_3),
                       std::tuple(0, 0, 0));
         }},
        {"americanRLT_blue_btn",
         {{"last_win_number", 38}},
         [](const global& g) { EXPECT_EQ(g.winNo, 0); }},
        // Seconds left are rounded down.
        {"twelveCard_btn",
         {{"game_total_counter", 60}, {"game_counter", 30.5}},
         [](const global& g) { EXPECT_EQ(g.time_left, 29); }},
    };
    for (const auto& [button, patch, expect] : cases) {
        SCOPED_TRACE(button.toStdString() + " " +
                     QJsonDocument(patch).toJson(QJsonDocument::Compact).toStdString());
        Terminal t;
        t.logIn();
        // Planted between login and start, so that a case can tell a history left alone from one
        // that the start replaced.
        t.root().sfs_global.history_winNo = values({"kept"});
        t.server.script("game_start", {.patch = patch});
        if (button == "americanRLT_blue_btn")
            t.tap("roulette_lobby");
        t.tap(button);
        // Games have higher screen numbers than the lobby. After a failed start the checks below
        // would read the state from before it.
        ASSERT_GT(t.screen(), lobby_screen);
        expect(t.root().sfs_global);
    }
}

TEST(Lobby, OfTwoGameStartsTheFirstReplyCountsAndNamesTheGame) {
    Terminal t;
    t.logIn();
    // This reply is due after 2 s and the next one after 1 s, so the second request's reply
    // overtakes the first's.
    t.server.script("game_start", {.delay = 2s});
    t.server.script("game_start",
                    {.patch = {{"game_code", "G-6"}, {"balance", "77.5"}}, .delay = 1s});
    t.tap("singleDigit_btn");
    t.screenshot("lobby-loading");
    EXPECT_EQ(t.text("game_loader.msg_txt"), "Loading Dodeve Duvura...");
    t.tap("twelveCard_btn");
    // Long enough for both replies: the late one must change neither the screen nor the balance.
    // The code in the reply picks the game, not the button: the twelve card button opens screen 4
    // with its usual reply, but G-6 opens 5.
    t.wait(3s);
    EXPECT_EQ(t.screen(), 5);
    EXPECT_EQ(t.text("balance_txt"), "77.50");
}

TEST(Lobby, ThePasswordCanBeChangedOncePerVisit) {
    Terminal t;
    t.logIn();
    t.tap("Btn_Password");
    // Typed without a tap on a field first, so opening the panel must have put the cursor in
    // crntpassword.
    t.hand.type("demo");
    EXPECT_EQ(t["crntpassword"].get("displayText"), "••••");
    submitPassword(t, "demo", "");
    t.screenshot("lobby-password");
    EXPECT_EQ(t.text("passwordmessage"), "All fields are required!");
    EXPECT_EQ(t.server.count("room_lock"), 0);

    // One reply for each round of the loop. A success of 0 is a refusal, and its message is shown
    // as written; a reply that is no JSON and one that is lost show the same error.
    t.server.script("room_lock", {.body = R"({"success":0,"message":"<b>Too</b> short &amp;"})"});
    t.server.script("room_lock", {.body = "oops"});
    t.server.script("room_lock", {.failure = Failure::transport});
    for (const char* message : {"<b>Too</b> short &amp;", "Error!!!!", "Error!!!!"}) {
        submitPassword(t, "demo", "other");
        EXPECT_EQ(t.text("passwordmessage"), message);
        EXPECT_EQ(t.frame("changepassword_btn"), 2);
        if (QString(message).startsWith('<'))
            t.screenshot("lobby-password-refused");
    }
    // The confirmation differs from the new password and is sent all the same, so the terminal
    // leaves that comparison to the server.
    EXPECT_EQ(t.server.last("room_lock").form,
              (QMap<QString, QString>{
                  {"cur_password", "demo"}, {"new_password", "n&w é"}, {"con_password", "other"}}));

    submitPassword(t, "demo", "n&w é");
    EXPECT_EQ(t.text("passwordmessage"), "Password Changed Successfully");
    EXPECT_EQ(t.text("newpassword"), "");
    EXPECT_EQ(t.frame("changepassword_btn"), 1) << "looks armed only when it is";
    t.screenshot("lobby-password-changed");
    t.tap("cancelpassword_btn");
    t.tap("Btn_Password");
    submitPassword(t, "n&w é", "n&w é");
    // Three refusals and one success make 4. The submission after the success sends nothing,
    // although the panel was closed and opened in between.
    EXPECT_EQ(t.server.count("room_lock"), 4);
}

} // namespace
} // namespace tozaro::test
