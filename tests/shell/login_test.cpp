/*
 * Runs the login screen of a simulated terminal and checks what a login sends, shows and stores,
 * how the keep-alive and the logout run, and that trace output hides secrets. The tests type and
 * tap as a player does, with replies scripted beforehand and time moved on by t.wait(). Storage
 * given to a Terminal stands for what an earlier run left, and t.storage is what the next run
 * would find.
 */
#include "support/known_games.h"
#include "support/long_texts.h"
#include "support/terminal.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace tozaro::test {
namespace {

using testing::IsEmpty;

constexpr int echo_password = 2;

// What a run with remembering switched on leaves behind: the name in the plain store, the password
// in the secret one. "played" holds the state of the switch as a text, "true" or "false".
Storage remembering(const QString& player, const QString& password) {
    return {.plain = {{"tozaro_player_data/played", "true"}, {"tozaro_player_data/player", player}},
            .secret = {{"tozaro_player_data/password", password}}};
}

/// Every letter as a JSON escape, with upper or lower case hex digits.
QString escaped(const QString& text, bool upper = false) {
    QString json;
    for (const QChar unit : text)
        json += QString(R"(\u%1)").arg(uint(unit.unicode()), 4, 16, QChar('0'));
    return upper ? json.toUpper().replace(R"(\U)", R"(\u)") : json;
}

/// As a common server writes a text: its slashes and quotes escaped, the rest as it is.
QString slashed(const QString& text) {
    return QString(text).replace('"', R"(\")").replace('/', R"(\/)");
}

bool isMasked(Terminal& t, const QString& field) {
    return t[field].get("echoMode").toInt() == echo_password;
}

TEST(Login, SendsTheFieldsUnchangedAndCarriesTheKeyFromThenOn) {
    // Holds what a form must encode: a bare & would split the field, + would be read as a space,
    // and %41 would arrive as an A.
    const QString password = "a&b+c%41 d=é√";
    Terminal t({.casino = {.player = "zoë", .password = password, .balance = 25.5}});
    t.logIn();

    const Sent login = t.server.last("room_login");
    EXPECT_EQ(login.form.keys(),
              (QStringList{"action", "game_type", "password", "player", "system_token"}));
    EXPECT_EQ(login["password"], password);
    EXPECT_EQ(login["action"], "userping");
    EXPECT_THAT(login.headers, IsEmpty());
    EXPECT_TRUE(t.server.last("player_details").headers["Authorization"].startsWith("Bearer "));
    EXPECT_EQ(t.text("player_name_txt"), "Welcome, zoë");
    EXPECT_EQ(t.text("player_credit_txt"), "25.50");
}

// A prompt is the field's own text in a colour of its own, so the password field must be unmasked
// while it shows one and masked once real letters stand in it.
TEST(Login, PromptsComeAndGo) {
    Terminal t;
    t.start();
    t.screenshot("login");
    EXPECT_EQ(t.text("password_txt"), "Enter Password");
    EXPECT_FALSE(isMasked(t, "password_txt"));
    EXPECT_EQ(t["password_txt"].get("color"), QColor("#333333"));

    t.type("password_txt", "secret");
    EXPECT_TRUE(isMasked(t, "password_txt"));
    EXPECT_EQ(t["password_txt"].get("color"), QColor("#FFFFFF"));

    t.type("password_txt", "");
    t.tap("playername_txt");
    EXPECT_EQ(t.text("playername_txt"), "");
    EXPECT_FALSE(isMasked(t, "password_txt"));

    t.tap("login_btn");
    EXPECT_EQ(t.server.last("room_login")["player"], "Enter User Name");
    EXPECT_EQ(t.server.last("room_login")["password"], "Enter Password");
    EXPECT_NE(t.text("error_txt"), "");
    t.tap("password_txt");
    EXPECT_EQ(t.text("error_txt"), "");
}

TEST(Login, ASecondTapSendsNothingWhileTheFirstIsPending) {
    Terminal t;
    t.server.script("room_login", {.delay = 3s});
    t.logIn();
    t.tap("login_btn");
    EXPECT_EQ(t.server.count("room_login"), 1);
    EXPECT_TRUE(t.shown("loading_animation_mc"));
    EXPECT_EQ(t.frame("login_btn"), 1);
    t.wait(3s);
    EXPECT_EQ(t.screen(), 2);
}

TEST(Login, EachOutcomeHasItsMessageAndItsEffectOnWhatIsRemembered) {
    // Each case starts with "old" remembered and logs in as "demo". A success or the office
    // message stores "demo"; a lost reply, one that is no JSON, or a player already logged in
    // leaves "old"; the other refusals forget both name and password. The text "true" is no
    // success, though 1 and "1" are. A success without a key or with an unusable balance stays on
    // this screen with no message, yet "demo" is stored.
    const struct {
        Script script;
        int screen;
        QString message;
        QString remembered;
    } cases[] = {
        {{.patch = {{"success", 1}}}, 2, "", "demo"},
        {{.patch = {{"success", "1"}}}, 2, "", "demo"},
        {{.patch = {{"success", "true"}}, .drop = {"message"}}, 1, "", ""},
        {{.body = R"({"success":false,"message":"Please Contact Office!"})"},
         1,
         "Please Contact Office!",
         "demo"},
        {{.body = R"({"success":false,"message":"Already Logged In"})"},
         1,
         "Already Logged In",
         "old"},
        {{.body = R"({"success":false,"message":"<b>No</b> &amp;"})"}, 1, "<b>No</b> &amp;", ""},
        {{.body = "<html>"}, 1, "", "old"},
        {{.body = R"({"success":true,"data":{"balance":5}})"}, 1, "", "demo"},
        {{.body = R"({"success":true,"data":{"balance":"x","entry_key":"k"}})"}, 1, "", "demo"},
        {{.failure = Failure::transport}, 1, "Something Went Wrong.Please Try Again Later!", "old"},
    };
    for (const auto& [script, screen, message, remembered] : cases) {
        SCOPED_TRACE(script.body.value_or("").toStdString());
        Terminal t({.storage = remembering("old", "old")});
        t.server.script("room_login", script);
        t.logIn();
        ASSERT_EQ(t.screen(), screen);
        EXPECT_EQ(t.storage.secret.value("tozaro_player_data/password"), remembered);
        // A forgotten player is stored as a single space, while a forgotten password reads as an
        // empty text.
        EXPECT_EQ(t.storage.plain["tozaro_player_data/player"],
                  remembered.isEmpty() ? " " : remembered);
        if (screen == 1) {
            EXPECT_EQ(t.text("error_txt"), message);
            EXPECT_FALSE(t.shown("loading_animation_mc"));
            EXPECT_EQ(t.frame("login_btn"), 2);
            // The scripted reply is used up, so this tap gets the usual one. Getting in shows that
            // the failure left the button and the fields usable.
            t.tap("login_btn");
            EXPECT_EQ(t.screen(), 2);
        }
    }
}

TEST(Login, ARefusalLongerThanItsBoxIsHeldCutAndTheScreenAnswersAtOnce) {
    const QString message = megabyteOfWords();
    Terminal t({.storage = remembering("old", "old")});
    t.server.script("room_login", {.patch = {{"success", false}, {"message", message}}});
    t.logIn();
    expectHeldCut(t["error_txt"], message);
    EXPECT_EQ(t.storage.secret.value("tozaro_player_data/password"), "");
    t.screenshot("login-long-refusal");
    t.tap("toggle_save_btn");
    EXPECT_EQ(t.frame("toggle_save_btn"), 1);
    t.tap("login_btn");
    EXPECT_EQ(t.screen(), lobby_screen);
}

TEST(Login, TheNextRunHasTheSameTokenAndTheRememberedCredentials) {
    Storage storage;
    QString token;
    {
        Terminal t;
        t.start();
        t.tap("toggle_save_btn");
        t.logIn();
        token = t.server.last("room_login")["system_token"];
        storage = t.storage;
    }
    EXPECT_TRUE(QRegularExpression(R"(^[a-z]\d{13}[a-z]\d{1,3}$)").match(token).hasMatch());
    EXPECT_FALSE(storage.plain.contains("tozaro_player_data/password"));

    Terminal t({.casino = {.seed = 2}, .storage = storage});
    t.start();
    EXPECT_EQ(t.frame("toggle_save_btn"), 2);
    EXPECT_TRUE(isMasked(t, "password_txt"));
    // Switching remembering off leaves the filled fields as they are, so the login still succeeds,
    // and the secret store must end empty.
    t.tap("toggle_save_btn");
    t.tap("login_btn");
    EXPECT_EQ(t.screen(), 2);
    EXPECT_EQ(t.server.last("room_login")["system_token"], token);
    EXPECT_EQ(t.storage.plain["tozaro_player_data/played"], "false");
    EXPECT_THAT(t.storage.secret, IsEmpty());
}

TEST(Login, APasswordInThePlainStoreIsUsedAndMovedOut) {
    // With a keyring the password moves to the secret store. Without one it still leaves the plain
    // store and is not put in the secret one, but the field is filled with it for this run.
    for (const bool has_keyring : {true, false}) {
        Storage storage = remembering("demo", "stale");
        // Emptied so that the one entry counted below can only come from the move.
        storage.secret.clear();
        storage.plain["tozaro_player_data/password"] = "demo";
        storage.has_keyring = has_keyring;
        Terminal t({.storage = storage});
        t.start();
        EXPECT_EQ(t.text("password_txt"), "demo");
        EXPECT_FALSE(t.storage.plain.contains("tozaro_player_data/password"));
        EXPECT_EQ(t.storage.secret.size(), has_keyring ? 1 : 0);
    }
}

TEST(Login, KeepAliveGoesOutEveryFortySecondsUntilTheLogout) {
    Terminal t;
    t.logIn();
    t.server.script("player_alive", {.failure = Failure::transport});
    // Time counts from the login: nothing has gone out at 39.999 s, and 39.999 + 80.001 = 120 s
    // takes in the beats at 40, 80 and 120 s. The first of them fails, which must not stop the
    // others.
    t.wait(39999ms);
    EXPECT_EQ(t.server.count("player_alive"), 0);
    t.wait(80001ms);
    EXPECT_EQ(t.server.count("player_alive"), 3);
    EXPECT_EQ(t.server.last("player_alive")["active"], "true");

    // The logout takes longer than one 40 s period, so a keep-alive that still ran would raise the
    // count past 3. The program ends when the logout fails, not before.
    t.server.script("player_out", {.failure = Failure::transport, .delay = 50s});
    t.tap("closeFromLobby");
    EXPECT_EQ(t.server.last("player_out")["active"], "false");
    EXPECT_FALSE(t.device.exited);
    t.wait(50s);
    EXPECT_TRUE(t.device.exited);
    EXPECT_EQ(t.server.count("player_alive"), 3);
}

TEST(Login, ARequestToEndFromOutsideLogsOutOnceAndEndsWithItsOutcome) {
    Terminal login;
    login.start();
    login.device.askToEnd();
    EXPECT_TRUE(login.device.exited);
    EXPECT_EQ(login.server.sent.size(), 1) << "nobody is logged in, so nothing is sent";

    // The second request comes while the logout is on its way, which takes its full 10 s.
    struct Case {
        QString game;
        std::optional<Failure> failure;
        QString first_by = "";
    };
    // These three make size() 3 when the loop below starts, so the first game has its logout lost
    // (3 % 2 is 1), the next has it answered, and so on.
    std::vector<Case> cases = {
        {"", std::nullopt}, {"", Failure::transport}, {"", std::nullopt, "closeFromLobby"}};
    // From each game, with the logout lost and answered by turns.
    for (const KnownGame& game : knownGames())
        cases.push_back(
            {game.code, cases.size() % 2 ? std::optional(Failure::transport) : std::nullopt});
    for (const auto& [game, failure, first_by] : cases) {
        SCOPED_TRACE(game.toStdString() + " " + first_by.toStdString());
        Terminal t;
        game.isEmpty() ? t.logIn() : t.enter(game);
        const int screen = t.screen();
        t.server.script("player_out", {.failure = failure, .delay = 10s});
        first_by.isEmpty() ? t.device.askToEnd() : t.tap(first_by);
        EXPECT_EQ(t.server.count("player_out"), 1);
        EXPECT_EQ(t.server.last("player_out")["active"], "false");
        // 5 s, 4.999 s and 1 ms make up the 10 s of the logout. The second request, at half time,
        // must not send another logout, end the program early or start the wait anew.
        t.wait(5s);
        t.device.askToEnd();
        t.wait(4999ms);
        EXPECT_FALSE(t.device.exited);
        EXPECT_EQ(t.screen(), screen);
        t.wait(1ms);
        EXPECT_TRUE(t.device.exited);
        EXPECT_EQ(t.server.count("player_out"), 1);
    }
}

TEST(Login, TracesHoldNoSecret) {
    // Static, because the message handler is a plain function pointer: its lambda can capture
    // nothing, but may use a static.
    static QString output;
    Terminal t({.casino = {.password = "old-secret"}});
    QLoggingCategory::setFilterRules("tozaro.*=true");
    const auto before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { output += line; });
    // Runs when the reply is made, after its request was sent, and echoes that request's key, so
    // that the key stands in a reply as well.
    t.server.script("player_details", {.tamper = [&t](const HttpResult&) {
                        const Sent details = t.server.last("player_details");
                        return R"({"success":true,"balance":77,"echo":")" +
                               details.headers["Authorization"].toUtf8() + R"("})";
                    }});
    t.logIn();
    t.tap("Btn_Password");
    t.type("crntpassword", "old-secret");
    t.type("newpassword", "new-secret");
    t.type("confirmpassword", "new-secret");
    t.tap("changepassword_btn");
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules("");

    // Shows that replies were traced at all; with an empty output the checks below would pass
    // without meaning.
    EXPECT_TRUE(output.contains("77"));
    for (const QString& secret :
         {QString("-secret"), t.server.last("room_login")["system_token"],
          t.server.last("room_lock").headers["Authorization"].section(' ', 1)})
        EXPECT_FALSE(output.contains(secret)) << secret.toStdString();
}

TEST(Login, NoTraceShowsASecretHoweverAReplyWritesIt) {
    static QString output;
    const QString password = R"(Sesam/"öffne)";
    const QString key = "KEY/7f3a9";
    const QString new_password = "Neu/Pa55";
    Terminal t({.casino = {.password = password}});
    QLoggingCategory::setFilterRules("tozaro.*=true");
    const auto before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { output += line + '\n'; });
    t.server.script("room_login",
                    {.patch = {{"data", QJsonObject{{"balance", 500}, {"entry_key", key}}}}});
    // Filled while the player details are answered, as the token is first seen in the login
    // request, and read again in the checks at the end.
    QString token;
    t.server.script("player_details", {.tamper = [&](const HttpResult&) {
                        token = t.server.last("room_login")["system_token"];
                        // The key, the password and the token, each in more than one spelling.
                        // The reader takes a backslash before any other letter as that letter.
                        const QStringList echoes{slashed(key),
                                                 escaped(key),
                                                 R"(\u004BEY\/7f3a9)",
                                                 R"(K\E\Y/\7f3a\9)",
                                                 "Bearer " + slashed(key),
                                                 slashed(password),
                                                 escaped(password, true),
                                                 escaped(token)};
                        QString body = R"({"success":true,"balance":77)";
                        for (const QString& echo : echoes)
                            body += R"(,"echo":")" + echo + '"';
                        return (body + '}').toUtf8();
                    }});
    t.logIn();
    t.tap("Btn_Password");
    t.server.script("room_lock", {.body = R"({"success":true})"});
    t.type("crntpassword", password);
    t.type("newpassword", new_password);
    t.type("confirmpassword", new_password);
    t.tap("changepassword_btn");
    t.tap("cancelpassword_btn");
    // The new password comes back in the reply to another request than the one that sent it, so it
    // has to stay known as a secret after the change.
    t.server.script("game_start", {.body = (R"({"success":false,"message":"No","echo":")" +
                                            escaped(new_password) + R"("})")
                                               .toUtf8()});
    t.tap("twelveCard_btn");
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules("");

    EXPECT_TRUE(output.contains(R"("balance":77)")) << output.toStdString();
    // Of the eight echoes in the player details one reads "Bearer ***" and does not match, which
    // leaves 7; the new password echoed by the refused game start makes 8.
    EXPECT_EQ(output.count(R"("echo":"***")"), 8);
    EXPECT_TRUE(output.contains(R"("echo":"Bearer ***")"));
    // Looks for fragments, so that a secret masked only in part is found too. Those of the
    // passwords and the key leave out the slash, the quote and ö, whose spelling varies; the end
    // of the token is sought both plain and escaped.
    for (const QString& part : {QString("7f3a9"), QString("esam"), QString("ffne"), QString("Pa55"),
                                token.right(8), escaped(token.right(4))})
        EXPECT_FALSE(output.contains(part, Qt::CaseInsensitive)) << part.toStdString();
}

} // namespace
} // namespace tozaro::test
