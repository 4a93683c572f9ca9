#include "scene/picture.h"

#include "scene/display.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace tozaro {

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void Picture::setSource(const QString& source) {
    if (std::exchange(source_, source) == source)
        return;
    findRasterSoon();
    emit sourceChanged();
}

void Picture::componentComplete() {
    QQuickItem::componentComplete();
    display_ = &Display::of(*qmlEngine(this));
    connect(display_, &Display::scaleChanged, this, &Picture::findRasterSoon);
    // At once, so that it is painted while the rest of the screen is being made.
    findRaster();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        findRasterSoon();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && waits_to_be_shown_)
        update();
}

/// Source, width and height change one by one; only what they come to is worth painting.
void Picture::findRasterSoon() {
    if (display_)
        polish();
}

void Picture::findRaster() {
    const auto need = isVisible() ? PictureCache::Need::next_frame : PictureCache::Need::later;
    const bool is_blank = source_.isEmpty() || size().isEmpty();
    raster_ =
        is_blank ? nullptr : display_->pictures.find(source_, display_->inPixels(size()), need);
    update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    waits_to_be_shown_ = !isVisible();
    if (!raster_ || waits_to_be_shown_) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    const QImage& image = raster_->image();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(boundingRect());
    return node;
}

} // namespace tozaro
