#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tozaro {

using Task = std::function<void()>;

/// Owns something that is under way: a timer, a tween, a hook, a pending reply.
/// Dropping or replacing the handle ends it, also from inside its own callback.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(Task end) : end_(std::move(end)) {}
    Handle(Handle&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        const Handle replaced(std::exchange(end_, std::exchange(other.end_, nullptr)));
        return *this;
    }
    ~Handle() {
        if (end_)
            end_();
    }

    void reset() { *this = Handle(); }

private:
    Task end_;
};

/// Handles that end together.
class Handles {
public:
    void operator+=(Handle handle) { handles_.push_back(std::move(handle)); }
    void clear() { handles_.clear(); }
    [[nodiscard]] bool empty() const { return handles_.empty(); }

private:
    std::vector<Handle> handles_;
};

} // namespace tozaro
