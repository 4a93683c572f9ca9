#include "scene/snapshot.h"

#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>

namespace tozaro {

Snapshot::Snapshot(QQuickItem* parent) : QQuickItem(parent), holder_(new QQuickItem) {
    setFlag(ItemHasContents);
    holder_->setParent(this);
    holder_->setParentItem(this);
}

Snapshot::~Snapshot() = default;

void Snapshot::setTextureSize(QSize size) {
    if (std::exchange(texture_size_, size) == size)
        return;
    emit textureSizeChanged();
    takeSoon();
}

void Snapshot::componentComplete() {
    QQuickItem::componentComplete();
    takeSoon();
}

void Snapshot::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // What QML gives it goes into the holder, which alone is drawn into the picture.
    if (change == ItemChildAddedChange && holder_ && data.item != holder_)
        data.item->setParentItem(holder_);
    if ((change == ItemVisibleHasChanged || change == ItemSceneChange) && picture_.isNull())
        takeSoon();
}

void Snapshot::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    holder_->setSize(now.size());
    if (now.size() != before.size())
        takeSoon();
}

/// Until the new picture comes, the children show as they are. It is taken after the frame that
/// first shows them, which has enough to do.
void Snapshot::takeSoon() {
    picture_ = QImage();
    taking_.reset();
    holder_->setOpacity(1);
    update();
    if (!isComponentComplete() || !window())
        return;
    disconnect(waiting_);
    waiting_ = connect(window(), &QQuickWindow::frameSwapped, this, &Snapshot::take,
                       Qt::SingleShotConnection);
}

void Snapshot::take() {
    if (!picture_.isNull() || taking_)
        return;
    // A hidden item would be drawn as nothing.
    if (!window() || !isVisible() || !window()->isVisible() || texture_size_.isEmpty() ||
        width() < 1 || height() < 1)
        return;
    taking_ = holder_->grabToImage(texture_size_);
    if (!taking_)
        return;
    connect(taking_.get(), &QQuickItemGrabResult::ready, this, [this, taken = taking_.get()] {
        if (!taking_ || taking_.get() != taken)
            return;
        picture_ = taking_->image();
        taking_.reset();
        picture_changed_ = true;
        holder_->setOpacity(0);
        update();
    });
}

QSGNode* Snapshot::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (picture_.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    if (!old || std::exchange(picture_changed_, false)) {
        node->setTexture(window()->createTextureFromImage(picture_));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setSourceRect(QRectF(QPointF(), picture_.size()));
    }
    node->setRect(boundingRect());
    return node;
}

} // namespace tozaro
