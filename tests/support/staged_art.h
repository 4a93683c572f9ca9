#pragma once

#include "platform/manual_clock.h"
#include "scene/stage.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace tozaro::test {

/// Objects made from a QML text and laid on a stage of their own, in a shown window of `size`, on
/// a clock that moves only when told.
class StagedArt {
public:
    StagedArt(const char* art, QSize size);

    /// Lays the objects of `art` on the stage in place of those before, shown or hidden.
    void make(const char* art, bool visible = true);

    ManualClock clock;
    Scheduler scheduler{clock};
    QQuickWindow window;
    Stage stage{window, scheduler};
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> item;
};

} // namespace tozaro::test
