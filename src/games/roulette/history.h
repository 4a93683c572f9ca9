#pragma once

#include "scene/object.h"
#include "shell/global.h"

namespace tozaro::roulette {

/// Fills the panel of the last eight results.
void lasthistory(const Object& panel, const global& sfs_global);

/// The close-up of the wheel round the last number, which slides in after each drop.
class HistoryWheel {
public:
    explicit HistoryWheel(const Object& his_wheel);

    void hist_wheel_Pos(int number) const;
    void slideIn(Task done);
    void growNumber(Task done);
    void hide_his_wheel();

private:
    Object his_wheel_;
    Object win_num_mc_;
    Handle tween_;
};

} // namespace tozaro::roulette
