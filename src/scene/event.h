#pragma once

namespace tozaro {

/// What the pointer (the mouse or a finger) can do to a control.
enum class Event {
    press,           ///< it went down on the control
    release,         ///< it came up on the control that it went down on
    click,           ///< follows `release`
    release_outside, ///< it went down on the control and came up elsewhere
    over,
    out, ///< it left the control; a lifted finger leaves too
    right_press,
};

} // namespace tozaro
