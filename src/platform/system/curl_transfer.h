#pragma once

#include "platform/clock.h"
#include "platform/http.h"

#include <curl/curl.h>

#include <memory>

namespace tozaro {

/// One request as libcurl is to send it, and the reply as it comes in.
class CurlTransfer {
public:
    CurlTransfer(const HttpRequest& request, Duration time_limit);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    [[nodiscard]] CURL* easy() const { return easy_.get(); }
    /// What came of it, given how libcurl ended it.
    [[nodiscard]] HttpResult result(CURLcode ending) const;

private:
    template <typename Value>
    void set(CURLoption option, Value value);
    void setAddress(const QString& address);
    void setHeaders(const std::vector<HttpHeader>& headers);
    void setMethod(const std::optional<QByteArray>& form);
    void forbidResending();
    void avoidBlocking();
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* body);

    QByteArray body_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
};

} // namespace tozaro
