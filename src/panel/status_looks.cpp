/*
 * Maps a status text to the name of its look, and the unclaimed amount to one of two.
 */
#include "panel/status_looks.h"

#include <QHash>

namespace tozaro {
namespace {

const QString pending = "pending";
const QString settled = "settled";

} // namespace

QString statusLook(const QString& status) {
    static const QHash<QString, QString> looks{
        {"PENDING", pending}, {"NO WIN", "noWin"}, {"DONE", "done"}, {"CANCELLED", "cancelled"}};
    // An unknown status, or one in other letter case, gives an empty string.
    return looks.value(status);
}

QString unclaimedLook(bool has_unclaimed) {
    return has_unclaimed ? pending : settled;
}

} // namespace tozaro
