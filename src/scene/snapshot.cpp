#include "scene/snapshot.h"

#include "scene/display.h"
#include "scene/picture.h"

#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>

namespace tozaro {
namespace {

/// Below 1, so that the renderer takes nothing in the picture for opaque: one square, opaque
/// rectangle would have it leave the whole ground of the picture black, as it does in a layer.
/// Painted, it is a 256th short of 1.
constexpr qreal all_but_opaque = 0.999;

/// Whether the renderer would take one of the items in `item` for opaque.
bool holdsOpaqueSquare(const QQuickItem& item) {
    for (const QQuickItem* child : item.childItems()) {
        if (!child->isVisible() || child->opacity() < 1)
            continue;
        if (child->inherits("QQuickRectangle") && child->property("radius").toReal() == 0 &&
            child->property("color").value<QColor>().alpha() == 255)
            return true;
        if (holdsOpaqueSquare(*child))
            return true;
    }
    return false;
}

Picture* unpaintedPictureIn(const QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
        auto* picture = qobject_cast<Picture*>(child);
        if (picture && !picture->isPainted())
            return picture;
        if (Picture* inner = unpaintedPictureIn(*child))
            return inner;
    }
    return nullptr;
}

} // namespace

Snapshot::Snapshot(QQuickItem* parent)
    : QQuickItem(parent), holder_(new QQuickItem), veil_(new QQuickItem) {
    setFlag(ItemHasContents);
    holder_->setParent(this);
    holder_->setParentItem(this);
    veil_->setParent(holder_);
    veil_->setParentItem(holder_);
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
    if (const QQmlEngine* engine = qmlEngine(this))
        display_ = engine->findChild<Display*>();
    if (display_)
        connect(display_, &Display::scaleChanged, this, &Snapshot::takeSoon);
    takeSoon();
}

void Snapshot::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // What QML gives it goes into the veil, in the holder, which alone is drawn into the picture.
    if (change == ItemChildAddedChange && holder_ && data.item != holder_)
        data.item->setParentItem(veil_);
    if ((change == ItemVisibleHasChanged || change == ItemSceneChange) && picture_.isNull())
        takeSoon();
}

void Snapshot::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    holder_->setSize(now.size());
    veil_->setSize(now.size());
    if (now.size() != before.size())
        takeSoon();
}

QSize Snapshot::pictureSize() const {
    if (texture_size_.isValid())
        return texture_size_;
    if (display_)
        return display_->inPixels(size());
    return (size() * (window() ? window()->devicePixelRatio() : 1)).toSize();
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
    const QSize size = pictureSize();
    if (!window() || !isVisible() || !window()->isVisible() || size.isEmpty() || width() < 1 ||
        height() < 1)
        return;
    // The frame that takes it draws the picture first.
    if (Picture* unpainted = unpaintedPictureIn(*holder_)) {
        disconnect(waiting_for_picture_);
        waiting_for_picture_ =
            connect(unpainted, &Picture::painted, this, &Snapshot::take, Qt::SingleShotConnection);
        return;
    }
    veil_->setOpacity(holdsOpaqueSquare(*veil_) ? all_but_opaque : 1);
    taking_ = holder_->grabToImage(size);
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
