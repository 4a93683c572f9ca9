#pragma once

#include <QUrl>

namespace tozaro {

/// Addresses come from the server. Any other scheme could read a file or start a program.
inline bool isWebAddress(const QUrl& address) {
    return address.scheme() == u"http" || address.scheme() == u"https";
}

} // namespace tozaro
