#pragma once

#include "platform/handle.h"

#include <memory>

namespace tozaro {

/// Waits for the one result of work that goes on whether or not anybody still listens.
/// Copies share the callback, and the handle may outlive them all.
template <typename Result>
class Listener {
public:
    using Callback = std::function<void(Result)>;

    explicit Listener(Callback done) : done_(std::make_shared<Callback>(std::move(done))) {}

    Handle handle() const {
        return Handle([done = done_] { *done = nullptr; });
    }

    void tell(Result result) const {
        if (const Callback done = std::exchange(*done_, nullptr))
            done(std::move(result));
    }

private:
    std::shared_ptr<Callback> done_;
};

} // namespace tozaro
