/*
 * Joins the wheel's model to its art: the sizes are measured once at construction, then each frame
 * steps the model, draws it and reports the drop.
 */
#include "games/roulette/wheel_view.h"

namespace tozaro::roulette {

WheelSizes measureWheel(const Object& mainWheel) {
    const QRectF tilted = mainWheel["wheel"].boundsIn(mainWheel);
    WheelSizes sizes{.centre = mainWheel["centerObj"].position(),
                     .ball = mainWheel["ball_mc"].boundsIn(mainWheel).size(),
                     .hub = tilted.center(),
                     .tilt = tilted.height() / tilted.width()};
    // Pockets are measured in the layer's own coordinates and from its middle, so the layer's
    // rotation does not enter into them; the model adds rotation and tilt itself.
    const Object layer = mainWheel["wheel.wheelAnim"];
    const QPointF middle = layer.boundsIn(layer).center();
    const std::vector<Object> pockets = layer.numbered("_", number_count);
    for (int number = 0; number < number_count; ++number) {
        sizes.pockets[number] = {pockets[number].boundsIn(layer).center() - middle,
                                 pockets[number]["mouth"].boundsIn(layer).translated(-middle)};
    }
    return sizes;
}

// turning_ is declared last, so the other members exist before the frame callback is registered,
// and its handle is destroyed before them.
WheelView::WheelView(const Object& mainWheel, Scheduler& scheduler, Task dropped)
    : wheelAnim_(mainWheel["wheel.wheelAnim"]), ball_(mainWheel["ball_mc"]),
      wheel_(measureWheel(mainWheel)), dropped_(std::move(dropped)),
      turning_(scheduler.eachFrame([this] { wheelEnterFun(); })) {}

void WheelView::ballAnimation() {
    wheel_.ballAnimation();
    // Drawn before it is shown, so the ball does not appear where the last spin left it.
    draw();
    ball_.show();
}

void WheelView::wheelEnterFun() {
    const bool drops = wheel_.wheelEnterFun();
    // The ball is drawn in its pocket before dropped_ runs.
    draw();
    if (drops)
        dropped_();
}

void WheelView::draw() const {
    wheelAnim_.setRotation(wheel_.rotation());
    ball_.setPosition(wheel_.ballBox().topLeft());
}

} // namespace tozaro::roulette
