/*
 * Runs waiting tasks when the last token is gone. Tokens share a `Counted`, whose destructor
 * lowers the count in the shared state and starts the waits in the order in which they came.
 * Tokens hold that state strongly and wait handles weakly, so neither depends on the `Outstanding`
 * that made them.
 */
#include "platform/outstanding.h"

#include <cstdint>

namespace tozaro {

struct Outstanding::State {
    struct Wait {
        std::uint64_t id;
        Task then;
    };

    /// Each wait runs by itself, so that it may drop those after it or begin something new.
    void runWaits() {
        // The count is checked before each wait: if one takes a new token and keeps it, the rest
        // stay queued until that is gone too.
        while (count == 0 && !waits.empty()) {
            const Task then = std::move(waits.front().then);
            waits.pop_front();
            then();
        }
    }

    int count = 0;
    std::uint64_t last_id = 0;
    std::list<Wait> waits;
};

/// One count of a state.
class Outstanding::Counted {
public:
    explicit Counted(std::shared_ptr<State> state) : state_(std::move(state)) { ++state_->count; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() {
        if (--state_->count == 0)
            state_->runWaits();
    }

private:
    std::shared_ptr<State> state_;
};

Outstanding::Outstanding() : state_(std::make_shared<State>()) {}

Outstanding::Token Outstanding::token() const {
    return std::make_shared<const Counted>(state_);
}

bool Outstanding::any() const {
    return state_->count > 0;
}

bool Outstanding::awaited() const {
    return !state_->waits.empty();
}

Handle Outstanding::whenDone(Task then) const {
    if (state_->count == 0) {
        then();
        return {};
    }
    const std::uint64_t id = ++state_->last_id;
    state_->waits.push_back({id, std::move(then)});
    // Removal goes by id, so dropping the handle after its wait has run finds nothing and does no
    // harm.
    return Handle([state = std::weak_ptr(state_), id] {
        if (const auto alive = state.lock())
            alive->waits.remove_if([id](const State::Wait& wait) { return wait.id == id; });
    });
}

} // namespace tozaro
