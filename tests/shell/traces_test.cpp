// What the traces write of a reply that echoes a secret: never the secret, however long it is and
// however the reply's JSON writes it.

#include "support/terminal.h"

#include <QJsonObject>
#include <QLoggingCategory>

namespace tozaro::test {
namespace {

/// The ways in which a JSON text can write a letter, each the same letter to a reader.
enum class Spelling { plain, slashed, escaped, escaped_upper, backslashed, mixed };

QString unicodeEscape(QChar unit, bool upper) {
    const QString digits = QString("%1").arg(uint(unit.unicode()), 4, 16, QChar('0'));
    return R"(\u)" + (upper ? digits.toUpper() : digits);
}

QString shortEscape(QChar unit) {
    static const QMap<QChar, QString> escapes{
        {'\b', R"(\b)"}, {'\f', R"(\f)"}, {'\n', R"(\n)"}, {'\r', R"(\r)"}, {'\t', R"(\t)"}};
    return escapes.value(unit, unicodeEscape(unit, false));
}

/// One letter as `spelling` writes it. A letter beyond the first 65536 is two UTF-16 units, which
/// an escape writes one by one and any other spelling together.
QString written(QStringView letter, Spelling spelling) {
    const QChar first = letter.front();
    QString json;
    switch (spelling) {
    case Spelling::escaped:
    case Spelling::escaped_upper:
        for (const QChar unit : letter)
            json += unicodeEscape(unit, spelling == Spelling::escaped_upper);
        return json;
    case Spelling::backslashed:
        // The reader takes a backslash before any letter but those that name an escape as the
        // letter itself.
        if (first.unicode() < 0x20)
            return shortEscape(first);
        return QStringView(u"bfnrtu").contains(first) ? letter.toString()
                                                      : u'\\' + letter.toString();
    case Spelling::plain:
    case Spelling::slashed:
    case Spelling::mixed:
        break;
    }
    if (first == '"' || first == '\\')
        return u'\\' + letter.toString();
    if (first.unicode() < 0x20)
        return shortEscape(first);
    return first == '/' && spelling == Spelling::slashed ? R"(\/)" : letter.toString();
}

QString written(const QString& text, Spelling spelling) {
    constexpr Spelling in_turn[] = {Spelling::plain, Spelling::slashed, Spelling::escaped,
                                    Spelling::escaped_upper, Spelling::backslashed};
    QString json;
    int letters = 0;
    for (qsizetype at = 0; at < text.size(); ++letters) {
        const qsizetype units = text[at].isHighSurrogate() ? 2 : 1;
        json += written(QStringView(text).sliced(at, units),
                        spelling == Spelling::mixed ? in_turn[letters % 5] : spelling);
        at += units;
    }
    return json;
}

/// `length` letters of `letters` over and over, never cutting a letter in two.
QString secretOf(qsizetype length, const QString& letters) {
    QString secret;
    while (secret.size() < length)
        secret += letters;
    secret.truncate(length);
    if (secret.back().isHighSurrogate())
        secret.back() = 'x';
    return secret;
}

TEST(Traces, BlankOutSecretsOfAnyLengthInEverySpelling) {
    const std::pair<const char*, Spelling> spellings[] = {
        {"plain", Spelling::plain},
        {"slashed", Spelling::slashed},
        {"escaped", Spelling::escaped},
        {"escaped_upper", Spelling::escaped_upper},
        {"backslashed", Spelling::backslashed},
        {"mixed", Spelling::mixed}};
    // A password is typed into a field, which takes 32,767 letters at the most.
    const struct {
        qsizetype key_and_token;
        qsizetype password;
    } lengths[] = {{3'000, 3'000}, {100'000, 32'767}};

    for (const auto& [key_and_token, password_length] : lengths) {
        SCOPED_TRACE(key_and_token);
        static QString output;
        output.clear();
        const QString key = secretOf(key_and_token, "KEY/7f\"3a\\9é\t😀");
        const QString token = secretOf(key_and_token, "t0k/\"en\\ü😀\n");
        const QString password = secretOf(password_length, "Pa55/\"w\\ö😀rd");
        Storage storage{.plain = {{"tozaro_room_data/system_token", token},
                                  {"tozaro_room_data/visited", "true"},
                                  {"tozaro_player_data/played", "true"},
                                  {"tozaro_player_data/player", "demo"}},
                        .secret = {{"tozaro_player_data/password", password}}};
        Terminal t({.casino = {.password = password}, .storage = storage});
        t.server.script("room_login",
                        {.patch = {{"data", QJsonObject{{"balance", 500}, {"entry_key", key}}}}});
        const std::pair<const char*, QString> secrets[] = {
            {"key", key}, {"token", token}, {"password", password}};
        t.server.script("player_details", {.tamper = [&](const HttpResult&) {
                            QString body = R"({"success":true,"balance":77)";
                            for (const auto& [secret_name, secret] : secrets) {
                                for (const auto& [spelling_name, spelling] : spellings)
                                    body += QString(R"(,"%1_%2":"%3")")
                                                .arg(secret_name, spelling_name,
                                                     written(secret, spelling));
                            }
                            return (body + '}').toUtf8();
                        }});
        QLoggingCategory::setFilterRules("tozaro.*=true");
        const auto before = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& line) { output += line; });
        t.start();
        t.tap("login_btn");
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules("");

        ASSERT_EQ(t.screen(), lobby_screen);
        EXPECT_EQ(t.server.last("room_login")["password"], password);
        EXPECT_EQ(t.server.last("room_login")["system_token"], token);
        EXPECT_TRUE(output.contains(R"({"success":true,"balance":77,)")) << "the reply is traced";
        for (const auto& [secret_name, secret] : secrets) {
            for (const auto& [spelling_name, spelling] : spellings)
                EXPECT_TRUE(
                    output.contains(QString(R"("%1_%2":"***")").arg(secret_name, spelling_name)))
                    << secret_name << " " << spelling_name;
        }
        EXPECT_LT(output.size(), 3'000) << "nothing of a secret is left";
    }
}

} // namespace
} // namespace tozaro::test
