#include "platform/system/curl_transfer.h"

#include "platform/web_address.h"

#include <QLoggingCategory>

#include <algorithm>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(http_log, "tozaro.http")

constexpr std::size_t largest_reply = std::size_t{8} << 20U;
constexpr long most_redirects = 5;

bool breaksLine(const HttpHeader& header) {
    return std::ranges::any_of(QString(header.name + header.value), [](QChar letter) {
        return letter == u'\r' || letter == u'\n' || letter.isNull();
    });
}

bool maySend(const HttpRequest& request) {
    return isWebAddress(QUrl(request.address)) && std::ranges::none_of(request.headers, breaksLine);
}

bool isThisMachine(const QString& host) {
    return host == u"127.0.0.1" || host == u"::1" || host == u"localhost";
}

} // namespace

template <typename Value>
void CurlTransfer::set(CURLoption option, Value value) {
    curl_easy_setopt(easy(), option, value);
}

CurlTransfer::CurlTransfer(const HttpRequest& request, Duration time_limit)
    : headers_(nullptr, curl_slist_free_all), easy_(curl_easy_init(), curl_easy_cleanup) {
    // Left without an address, it fails unsent and is reported like any other failure.
    if (!maySend(request))
        return;
    setAddress(request.address);
    setHeaders(request.headers);
    setMethod(request.form);
    forbidResending();
    avoidBlocking();
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(time_limit / 1ms));
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &body_);
}

HttpResult CurlTransfer::result(CURLcode ending) const {
    long status = 0;
    curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
    if (ending == CURLE_OK && status >= 200 && status <= 299)
        return body_;
    qCInfo(http_log, "Request failed: status %ld (%s)", status, curl_easy_strerror(ending));
    return ending == CURLE_PEER_FAILED_VERIFICATION ? Failure::security : Failure::transport;
}

void CurlTransfer::setAddress(const QString& address) {
    const QUrl url(address);
    set(CURLOPT_URL, url.toEncoded().constData());
    set(CURLOPT_PROTOCOLS_STR, "http,https"); // binds redirects too
    if (isThisMachine(url.host()))
        set(CURLOPT_PROXY, ""); // a proxy would look for it on its own machine
}

void CurlTransfer::setHeaders(const std::vector<HttpHeader>& headers) {
    // libcurl would add "Expect" to a large form, and post again if the server objected.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers)
        lines = curl_slist_append(lines, qUtf8Printable(name + ": " + value));
    headers_.reset(lines);
    set(CURLOPT_HTTPHEADER, lines);
}

void CurlTransfer::setMethod(const std::optional<QByteArray>& form) {
    if (form) {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(form->size()));
        set(CURLOPT_COPYPOSTFIELDS, form->constData());
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, most_redirects);
    }
}

/// libcurl sends a request again when a reused connection dies or an HTTP/2 stream is refused,
/// though the server may have acted on it: one tap would buy two tickets.
void CurlTransfer::forbidResending() {
    set(CURLOPT_FRESH_CONNECT, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
}

void CurlTransfer::avoidBlocking() {
    // Otherwise a request that times out waits for its hung name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    // The bundle of authorities is parsed whole for each connection, which takes several frames.
    // The system's folder holds the same ones, and only the one needed is read.
    if (curl_version_info(CURLVERSION_NOW)->capath != nullptr)
        set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
}

std::size_t CurlTransfer::receive(char* data, std::size_t, std::size_t size, void* body) {
    auto& received = *static_cast<QByteArray*>(body);
    if (static_cast<std::size_t>(received.size()) + size > largest_reply)
        return CURL_WRITEFUNC_ERROR;
    received.append(data, static_cast<qsizetype>(size));
    return size;
}

} // namespace tozaro
