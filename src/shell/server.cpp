#include "shell/server.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(traces, "tozaro.trace", QtWarningMsg)

constexpr std::pair<char32_t, const char*> short_escapes[] = {
    {'\b', R"(\b)"}, {'\f', R"(\f)"}, {'\n', R"(\n)"}, {'\r', R"(\r)"}, {'\t', R"(\t)"}};

/// A pattern for every way in which a JSON text can write the letter.
QString spellingsOf(char32_t letter) {
    const QString as_is = QString::fromUcs4(&letter, 1);
    QStringList spellings{QRegularExpression::escape(as_is)};
    for (const auto& [escaped, spelling] : short_escapes) {
        if (escaped == letter)
            spellings += QRegularExpression::escape(spelling);
    }
    // The reader takes a backslash before any letter but those that name an escape as the letter
    // itself: "\"", "\\" and "\/", but "\E" too.
    if (!QStringView(u"bfnrtu").contains(as_is))
        spellings += QRegularExpression::escape(u'\\' + as_is);
    // A letter beyond the first 65536 is written as two escapes.
    QString escape;
    for (const QChar unit : as_is) {
        escape += R"(\\u)";
        for (const QChar digit : QString("%1").arg(uint(unit.unicode()), 4, 16, QChar('0')))
            escape += digit.isLetter() ? QString("[%1%2]").arg(digit, digit.toUpper()) : digit;
    }
    spellings += escape;
    return "(?:" + spellings.join('|') + ")";
}

} // namespace

Handle Server::post(const QString& address, const Form& form, OnReply completed, OnFailure failed) {
    return send({.address = address, .headers = sfs_global_.headers, .form = form.encoded()},
                std::move(completed), std::move(failed));
}

Handle Server::get(const QString& address, OnReply completed, OnFailure failed) {
    return send({.address = address}, std::move(completed), std::move(failed));
}

Handle Server::send(const HttpRequest& request, OnReply completed, OnFailure failed) {
    const auto answer = [completed = std::move(completed),
                         failed = std::move(failed)](const HttpResult& result) {
        if (const auto* body = std::get_if<QByteArray>(&result))
            completed(Reply(*body));
        else
            failed(std::get<Failure>(result));
    };
    const auto stages = std::make_shared<Handles>();
    *stages += http_.send(request, [this, &waiting = *stages, answer](const HttpResult& result) {
        waiting += scheduler_.after(0s, [answer, result] { answer(result); });
    });
    return Handle([stages] {});
}

void Server::trace(const QString& line) {
    qCDebug(traces).noquote() << line;
}

void Server::trace(const QString& prefix, const Reply& reply) const {
    if (traces().isDebugEnabled())
        trace(prefix + withoutSecrets(QString::fromUtf8(reply.body())));
}

void Server::traceReceived(const QString& text) const {
    if (traces().isDebugEnabled())
        trace(withoutSecrets(text));
}

void Server::keepOutOfTraces(const QString& secret) {
    if (!secret.isEmpty() && !passwords_.contains(secret))
        passwords_ += secret;
}

QString Server::withoutSecrets(QString text) const {
    QStringList secrets = passwords_ + QStringList{sfs_global_.game_key, sfs_global_.system_token};
    // A longer one first, so that none is left half shown by a shorter one inside it.
    std::ranges::sort(secrets, std::greater(), &QString::size);
    for (const QString& secret : secrets) {
        if (secret.isEmpty())
            continue;
        QString pattern;
        for (const char32_t letter : secret.toUcs4())
            pattern += spellingsOf(letter);
        text.replace(QRegularExpression(pattern), "***");
    }
    return text;
}

void Requests::post(const QString& address, const Form& form, OnReply completed, OnFailure failed) {
    const auto place = pending_.emplace(pending_.end());
    const auto thenCall = [this, place](auto handler) {
        return [this, place, handler = std::move(handler)](const auto& outcome) {
            pending_.erase(place);
            if (handler)
                handler(outcome);
        };
    };
    *place =
        server_.post(address, form, thenCall(std::move(completed)), thenCall(std::move(failed)));
}

} // namespace tozaro
