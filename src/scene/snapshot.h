#pragma once

#include <QImage>
#include <QQuickItem>

#include <memory>

class QQuickItemGrabResult;

namespace tozaro {

class Display;

/// Draws its children once into one picture and shows that picture in their place, so that turning
/// them, or drawing what passes over them, costs a copy of the picture. A layer (`layer.enabled`)
/// would do the same, but the software renderer draws a layer's box again at every frame, changed
/// or not. The picture has as many pixels as its box covers in the window, as a `Picture` does,
/// unless `textureSize` says otherwise. Its children must look the same for as long as it shows
/// them; a new size in pixels, as when the window changes its size or density, has them drawn
/// again. It waits for the pictures among them to be painted. Unlike a layer, it keeps its ground
/// clear around an opaque square rectangle.
/// Use: Snapshot { width: 400; height: 400; Rectangle { ... } }
class Snapshot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QSize textureSize MEMBER texture_size_ WRITE setTextureSize NOTIFY textureSizeChanged)

public:
    explicit Snapshot(QQuickItem* parent = nullptr);
    ~Snapshot() override;

    void setTextureSize(QSize size);

signals:
    void textureSizeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void takeSoon();
    void take();
    [[nodiscard]] QSize pictureSize() const;

    Display* display_ = nullptr;
    /// Is drawn only until the picture is taken.
    QQuickItem* holder_ = nullptr;
    /// In the holder, holds the children; it fades them by a hair where the renderer would
    /// otherwise leave the picture's ground black.
    QQuickItem* veil_ = nullptr;
    QSize texture_size_;
    QImage picture_;
    QSharedPointer<QQuickItemGrabResult> taking_;
    QMetaObject::Connection waiting_;
    QMetaObject::Connection waiting_for_picture_;
    bool picture_changed_ = false;
};

} // namespace tozaro
