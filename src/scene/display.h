#pragma once

#include "scene/picture_cache.h"

#include <QQmlEngine>

namespace tozaro {

/// Tells the art how many device pixels of the window one stage pixel covers, so that it is drawn
/// sharp: the stretch of the stage times the window's device pixel ratio.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal scaleX MEMBER scale_x_ NOTIFY scaleChanged)
    Q_PROPERTY(qreal scaleY MEMBER scale_y_ NOTIFY scaleChanged)

public:
    explicit Display(QQmlEngine& engine) : QObject(&engine) {}
    static Display& of(const QQmlEngine& engine) { return *engine.findChild<Display*>(); }
    static Display* create(QQmlEngine* engine, QJSEngine* /*script*/) { return &of(*engine); }

    /// The one rounding of a size on the stage to the pixels that paint it.
    [[nodiscard]] QSize inPixels(QSizeF on_stage) const {
        return QSizeF(on_stage.width() * scale_x_, on_stage.height() * scale_y_)
            .toSize()
            .expandedTo({1, 1});
    }

    void setScale(qreal x, qreal y) {
        if (x == scale_x_ && y == scale_y_)
            return;
        scale_x_ = x;
        scale_y_ = y;
        emit scaleChanged();
    }

    PictureCache pictures;

signals:
    void scaleChanged();

private:
    qreal scale_x_ = 1;
    qreal scale_y_ = 1;
};

} // namespace tozaro
