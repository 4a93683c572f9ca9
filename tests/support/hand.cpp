#include "support/hand.h"

#include <QQuickWindow>
#include <QTest>

namespace tozaro::test {
namespace {

QPointingDevice* touchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

} // namespace

void Hand::down(QPointF point) {
    at_ = point.toPoint();
    touching_ = tool == Tool::finger;
    if (touching_)
        touch(0, Stroke::down);
    else
        QTest::mousePress(&window_, Qt::LeftButton, {}, at_);
}

void Hand::moveTo(QPointF point) {
    at_ = point.toPoint();
    if (touching_)
        touch(0, Stroke::move);
    else
        QTest::mouseMove(&window_, at_);
    // Qt Quick holds a finger's moves back until the next frame.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &frame);
}

void Hand::up() {
    if (std::exchange(touching_, false))
        touch(0, Stroke::up);
    else
        QTest::mouseRelease(&window_, Qt::LeftButton, {}, at_);
}

void Hand::otherDown(QPointF point) {
    other_at_ = point.toPoint();
    touch(1, Stroke::down);
}

void Hand::otherUp() {
    touch(1, Stroke::up);
    other_at_.reset();
}

void Hand::touch(int finger, Stroke stroke) {
    auto event = QTest::touchEvent(&window_, touchScreen());
    const QPoint point = finger == 0 ? at_ : *other_at_;
    if (stroke == Stroke::down)
        event.press(finger, point, &window_);
    else if (stroke == Stroke::move)
        event.move(finger, point, &window_);
    else
        event.release(finger, point, &window_);
    // Each event lists every finger that is down.
    if (finger == 0 && other_at_)
        event.move(1, *other_at_, &window_);
    if (finger == 1 && touching_)
        event.move(0, at_, &window_);
}

void Hand::rightClick(QPointF point) {
    at_ = point.toPoint();
    QTest::mouseClick(&window_, Qt::RightButton, {}, at_);
}

void Hand::turnWheel(QPointF point, int notches) {
    // A pane ignores a wheel that turns in no time since its last event. Touches carry another
    // clock's time, so a turn of nothing sets the pane's first.
    for (const int angle : {0, notches * 120}) {
        QWheelEvent event(point, window_.mapToGlobal(point), {}, {0, angle}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(QTest::lastMouseTimestamp += 100);
        QCoreApplication::sendEvent(&window_, &event);
    }
}

void Hand::type(const QString& text) {
    for (const QChar letter : text)
        pressKey(letter.toUpper().unicode(), letter);
}

void Hand::pressKey(int key, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, &window_, static_cast<Qt::Key>(key), text, Qt::NoModifier);
}

} // namespace tozaro::test
