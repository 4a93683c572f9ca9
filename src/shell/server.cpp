#include "shell/server.h"

#include <QLoggingCategory>

#include <algorithm>
#include <new>
#include <vector>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(traces, "tozaro.trace", QtWarningMsg)

/// A text as a JSON reader takes it, letter by letter, with where each letter is written: letter
/// `i` is written from `starts[i]` up to `starts[i + 1]`.
struct ReadText {
    QString letters;
    std::vector<qsizetype> starts;
};

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

/// Reads every escape of the text: "\uXXXX" in either case (a letter beyond the first 65536 as
/// two of them), the short ones such as "\n", and a backslash before any other letter, which the
/// reader takes as that letter itself: "\"", "\\" and "\/", but "\E" too.
ReadText read(QStringView text) {
    ReadText read;
    read.letters.reserve(text.size());
    read.starts.reserve(text.size() + 1);
    constexpr std::pair<char16_t, char16_t> short_escapes[] = {
        {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}};
    for (qsizetype at = 0; at < text.size();) {
        read.starts.push_back(at);
        const QChar letter = text[at];
        if (letter != u'\\' || at + 1 == text.size()) {
            read.letters += letter;
            ++at;
            continue;
        }
        const QChar next = text[at + 1];
        if (next == u'u') {
            char16_t unit = 0;
            qsizetype digits = 0;
            for (; digits < 4 && at + 2 + digits < text.size(); ++digits) {
                const int digit = hexDigit(text[at + 2 + digits]);
                if (digit < 0)
                    break;
                unit = char16_t(unit * 16 + digit);
            }
            if (digits == 4) {
                read.letters += QChar(unit);
                at += 6;
            } else {
                // Not an escape: the backslash stands for itself.
                read.letters += letter;
                ++at;
            }
            continue;
        }
        const auto* short_escape =
            std::ranges::find(short_escapes, next.unicode(), &std::pair<char16_t, char16_t>::first);
        read.letters +=
            short_escape == std::end(short_escapes) ? next : QChar(short_escape->second);
        at += 2;
    }
    read.starts.push_back(text.size());
    return read;
}

/// Where `needle` stands in `haystack`, overlaps included, in the order of their starts. The time
/// grows with the two lengths added, not multiplied, whatever letters they hold.
std::vector<qsizetype> occurrences(QStringView haystack, QStringView needle) {
    std::vector<qsizetype> found;
    if (needle.isEmpty() || needle.size() > haystack.size())
        return found;
    // For each length of a matched start of the needle, the longest of its own ends that is also
    // one of its starts.
    std::vector<qsizetype> fallback(needle.size(), 0);
    for (qsizetype i = 1, length = 0; i < needle.size(); ++i) {
        while (length > 0 && needle[i] != needle[length])
            length = fallback[length - 1];
        if (needle[i] == needle[length])
            ++length;
        fallback[i] = length;
    }
    for (qsizetype i = 0, length = 0; i < haystack.size(); ++i) {
        while (length > 0 && haystack[i] != needle[length])
            length = fallback[length - 1];
        if (haystack[i] == needle[length])
            ++length;
        if (length == needle.size()) {
            found.push_back(i + 1 - length);
            length = fallback[length - 1];
        }
    }
    return found;
}

using Span = std::pair<qsizetype, qsizetype>;

/// Every stretch of the text that writes one of the secrets, as it is or as the reader takes it.
std::vector<Span> secretSpans(const QString& text, const QStringList& secrets) {
    const ReadText as_read = read(text);
    std::vector<Span> spans;
    for (const QString& secret : secrets) {
        // As it is, which also covers a backslash written bare.
        for (const qsizetype at : occurrences(text, secret))
            spans.emplace_back(at, at + secret.size());
        for (const qsizetype at : occurrences(as_read.letters, secret))
            spans.emplace_back(as_read.starts[at], as_read.starts[at + secret.size()]);
    }
    std::ranges::sort(spans);
    // Overlapping stretches become one, so that no part of a secret is left between them.
    std::vector<Span> joined;
    for (const Span& span : spans) {
        if (!joined.empty() && span.first < joined.back().second)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    return joined;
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

QString Server::withoutSecrets(const QString& text) const {
    QStringList secrets = passwords_ + QStringList{sfs_global_.game_key, sfs_global_.system_token};
    secrets.removeAll(QString());
    try {
        QString masked;
        qsizetype written = 0;
        for (const auto& [start, end] : secretSpans(text, secrets)) {
            masked += QStringView(text).sliced(written, start - written);
            masked += u"***";
            written = end;
        }
        masked += QStringView(text).sliced(written);
        return masked;
    } catch (const std::bad_alloc&) {
        // Never the text itself, when it cannot be looked through.
        return QString("(%1 letters left out: no memory to blank out their secrets)")
            .arg(text.size());
    }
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
