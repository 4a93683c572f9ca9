#pragma once

#include <QString>

namespace practice {

/// Thrown, before anything has changed, by whatever finds a request wanting. It becomes a reply
/// with `success` false and this message.
struct Refusal {
    QString message;
};

inline void require(bool condition, const char* message) {
    if (!condition)
        throw Refusal{QString::fromUtf8(message)};
}

} // namespace practice
