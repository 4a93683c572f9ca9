#pragma once

#include "model/cards/spin.h"
#include "scene/object.h"

namespace tozaro::cards {

/// The two rings on the screen.
class WheelView {
public:
    WheelView(const Object& screen, Scheduler& scheduler);

    /// Sets the rings on a card at once.
    void lastWheel_Pos(RingAngles angles) const;
    /// Turns the rings until they rest on the result, however late it comes.
    void StartSpin(Task stopped);
    void fnOnSetWinCard(RingAngles angles) { spin_.fnOnSetWinCard(angles); }

private:
    void fnOnSpin();
    void rotation_OnComplete();

    Scheduler& scheduler_;
    Object wheelout_mc_;
    Object wheelin_mc_;
    Spin spin_;
    Task stopped_;
    Handle outer_motion_;
    Handle inner_motion_;
};

} // namespace tozaro::cards
