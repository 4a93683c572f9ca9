#pragma once

#include <QImage>
#include <QtQuick/private/qquickrectangle_p.h>

namespace tozaro {

class Display;

/// A `Rectangle` with rounded corners that stays whole at any stretch. Qt's software renderer
/// draws a rounded rectangle in pieces, corners and fills each at its own place on the stage; where
/// the stage's stretch times the device pixel ratio is not a whole number, the pieces meet between
/// device pixels and leave a gap or an overlap of one pixel, and its corners are painted at a
/// ratio of 1. There it is painted in one piece at the window's device pixels instead, and blitted;
/// elsewhere it is Qt's own. Use it for every rectangle whose radius is more than 0.
/// Use: RoundedRectangle { width: 80; height: 30; radius: 8; color: "gold" }
class RoundedRectangle : public QQuickRectangle {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RoundedRectangle(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    /// Whether Qt's drawing would leave seams at this display's stretch.
    [[nodiscard]] bool isPaintedWhole() const;
    [[nodiscard]] qreal borderWidth() const;
    /// What it looks like at `pixels`, as one image.
    [[nodiscard]] QImage paint(QSize pixels);

    Display* display_ = nullptr;
    /// Whether its node is the one image, not Qt's pieces.
    bool has_image_node_ = false;
    QByteArray shown_look_;
};

} // namespace tozaro
