#pragma once

#include "platform/handle.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace tozaro {

struct HttpHeader {
    QString name;
    QString value;
};

struct HttpRequest {
    QString address;
    std::vector<HttpHeader> headers;
    /// The encoded form of a POST. Without one the request is a GET.
    std::optional<QByteArray> form;
};

enum class Failure {
    transport, ///< no usable answer
    security,  ///< the server's certificate did not pass
};

/// The body of a reply, or why there is none.
using HttpResult = std::variant<QByteArray, Failure>;

class Http {
public:
    virtual ~Http() = default;

    /// Sends the request exactly once and calls `done` later, never from inside this call.
    /// Dropping the handle only stops listening: the request still goes out.
    virtual Handle send(const HttpRequest& request, std::function<void(HttpResult)> done) = 0;
};

} // namespace tozaro
