#pragma once

#include "scene/stage.h"

namespace tozaro {

/// Drives the art's `ScrollPane`. Qt Quick drags and flicks its content; this adds the scroll
/// bar, by which a finger reaches any place of a long list at once.
class ScrollPane {
public:
    /// `holder` is any object that has exactly this pane nearest inside it.
    ScrollPane(const Object& holder, Stage& stage, Scheduler& scheduler);
    ScrollPane(const ScrollPane&) = delete;
    ScrollPane& operator=(const ScrollPane&) = delete;

    void rewind() const { scrollTo(0); }
    /// How far below the top of the content the pointer is.
    [[nodiscard]] double pointerDepth() const;

private:
    [[nodiscard]] double pointerBelow(const Object& object) const;
    void grabThumb();
    void scrollTo(double part) const;

    Stage& stage_;
    Scheduler& scheduler_;
    Object pane_;
    Object bar_;
    Handles hooks_;
    Handle following_;
};

} // namespace tozaro
