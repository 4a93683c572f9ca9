/*
 * Keeps one transparent rectangle node over the item's box, reused from update to update.
 */
#include "scene/repaint_area.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace tozaro {

RepaintArea::RepaintArea(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &RepaintArea::frameChanged, this, &QQuickItem::update);
}

QSGNode* RepaintArea::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* node = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
    node->setColor(Qt::transparent);
    node->setRect(boundingRect());
    // Colour and box are often the same as before, so this mark is what reports a change.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

} // namespace tozaro
