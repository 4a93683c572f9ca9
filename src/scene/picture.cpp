#include "scene/picture.h"

#include "scene/display.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace tozaro {

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

Picture::~Picture() = default;

void Picture::setSource(const QString& source) {
    if (std::exchange(source_, source) == source)
        return;
    findRasterSoon();
    emit sourceChanged();
}

bool Picture::isPainted() const {
    return !raster_ || raster_->isPainted();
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
    const QSize pixels = is_blank ? QSize() : display_->inPixels(size());
    raster_ = is_blank ? nullptr : display_->pictures.find(source_, pixels, need);
    if (!isPainted())
        awaitRaster();
    update();
    if (std::exchange(pixel_size_, pixels) != pixels)
        emit pixelSizeChanged();
}

/// Until its raster is painted, which the cache tells on the event thread; then it is drawn again.
void Picture::awaitRaster() {
    if (awaiting_)
        return;
    awaiting_ = connect(&display_->pictures, &PictureCache::painted, this, [this] {
        if (!isPainted())
            return;
        disconnect(awaiting_);
        // Unless a frame has shown it already.
        if (raster_ != shown_)
            update();
        emit painted();
    });
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    waits_to_be_shown_ = !isVisible();
    if (!raster_ || waits_to_be_shown_) {
        delete old;
        shown_.reset();
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (raster_ != shown_) {
        if (const QImage* image = raster_->imageBy(display_->pictures.frameDeadline())) {
            if (!node)
                node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(*image));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
            node->setSourceRect(image->rect());
            shown_ = raster_;
        }
    }
    if (node)
        node->setRect(boundingRect());
    return node;
}

} // namespace tozaro
