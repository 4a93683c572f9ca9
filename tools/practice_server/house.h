#pragma once

#include "practice_server/draws.h"
#include "practice_server/ledger.h"

#include <QSet>

namespace practice {

/// Everything the server remembers.
struct House {
    QString player;
    QString password;
    Draws draws;
    Ledger ledger;
    QSet<QString> entry_keys = {}; ///< one for each login that has not logged out
};

} // namespace practice
