#pragma once

#include "games/cards/card_row.h"

namespace tozaro::cards {

/// Shows the local date and time, at once and then each second for as long as it lives.
class WallClock {
public:
    WallClock(const Object& screen, const CardRow& row, Scheduler& scheduler, global& sfs_global);
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;
    ~WallClock();

private:
    void updateTime();
    void updateClock() const;

    Scheduler& scheduler_;
    global& sfs_global_;
    Object current_date_;
    Object current_time_;
};

} // namespace tozaro::cards
