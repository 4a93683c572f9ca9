/*
 * Turns a press on the bar into a share from 0 to 1 of the pane's hidden content, worked out at
 * once and again at each frame until the release, inside the bar or outside.
 */
#include "scene/scroll_pane.h"

#include <QQuickItem>

#include <algorithm>

namespace tozaro {

ScrollPane::ScrollPane(const Object& holder, Stage& stage, Scheduler& scheduler)
    : stage_(stage), scheduler_(scheduler), pane_(holder["scrlpane"]), bar_(holder["scroll_bar"]) {
    hooks_ += bar_.on(Event::press, [this] { grabThumb(); });
    for (const Event end : {Event::release, Event::release_outside})
        hooks_ += bar_.on(end, [this] { following_.reset(); });
}

double ScrollPane::pointerDepth() const {
    return pointerBelow(pane_) + pane_.get("contentY").toDouble();
}

double ScrollPane::pointerBelow(const Object& object) const {
    return stage_.pointer().position().y() - object.boundsIn(stage_.root()).top();
}

void ScrollPane::grabThumb() {
    const Object thumb = bar_["thumb"];
    const double length = thumb.item()->height();
    const double travel = bar_.item()->height() - length;
    // A press beside the thumb brings its middle under the finger.
    const double touched = pointerBelow(thumb);
    // With a thumb of 40 on a bar of 200, a touch 10 into the thumb keeps a grip of 10; at 90 down
    // the bar the share is (90 - 10) / 160 = 0.5.
    const double grip = touched >= 0 && touched <= length ? touched : length / 2;
    const auto follow = [this, grip, travel] {
        scrollTo(std::clamp((pointerBelow(bar_) - grip) / travel, 0.0, 1.0));
    };
    follow();
    following_ = scheduler_.eachFrame(follow);
}

void ScrollPane::scrollTo(double part) const {
    const double hidden = pane_.get("contentHeight").toDouble() - pane_.item()->height();
    // A flick still running would go on moving `contentY` after it is set here.
    QMetaObject::invokeMethod(pane_.item(), "cancelFlick");
    pane_.set("contentY", std::round(part * std::max(hidden, 0.0)));
}

} // namespace tozaro
