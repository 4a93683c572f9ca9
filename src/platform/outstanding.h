#pragma once

#include "platform/handle.h"

#include <list>
#include <memory>

namespace tozaro {

/// Counts what is on its way by the tokens that it holds, and runs what waits for all of it to
/// be done. Tokens and waits may outlive this.
class Outstanding {
public:
    /// Held by one thing on its way, such as in the callbacks of a request: it counts until the
    /// last copy goes.
    using Token = std::shared_ptr<const void>;

    Outstanding();

    [[nodiscard]] Token token() const;
    [[nodiscard]] bool any() const;
    /// Something waits for all to be done.
    [[nodiscard]] bool awaited() const;
    /// Runs `then` once nothing counts any more, at once if nothing does, unless the handle has
    /// gone first. What begins meanwhile is waited for as well.
    Handle whenDone(Task then) const;

private:
    struct State;
    class Counted;

    std::shared_ptr<State> state_;
};

} // namespace tozaro
