#include "scene/rounded_rectangle.h"

#include "platform/pixels.h"
#include "scene/display.h"

#include <QDataStream>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtQuick/private/qquickrectangle_p_p.h>

#include <cmath>

namespace tozaro {
namespace {

bool isWhole(qreal scale) {
    return std::abs(scale - std::round(scale)) < 1e-6;
}

/// How many looks are kept painted, and in how many screenfuls of pixels at most; a block of
/// cells shares a few.
constexpr qsizetype kept_looks = 256;
constexpr qint64 kept_screenfuls = 2;

/// The clear pixels round its image, so that a turned one is smoothed at its edges too.
constexpr int margin = 1;

qint64 areaOf(const QHash<QByteArray, QImage>& images) {
    qint64 area = 0;
    for (const QImage& image : images)
        area += qint64{image.width()} * image.height();
    return area;
}

} // namespace

RoundedRectangle::RoundedRectangle(QQuickItem* parent) : QQuickRectangle(parent) {}

void RoundedRectangle::componentComplete() {
    QQuickRectangle::componentComplete();
    // Off the stage, as in a preview, it is Qt's own.
    display_ = Display::find(this);
    if (display_)
        connect(display_, &Display::scaleChanged, this, &QQuickItem::update);
}

bool RoundedRectangle::isPaintedWhole() const {
    return display_ && radius() > 0 &&
           !(isWhole(display_->scaleX()) && isWhole(display_->scaleY()));
}

QSGNode* RoundedRectangle::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    const bool whole = isPaintedWhole();
    if (old && whole != has_image_node_) {
        delete old;
        old = nullptr;
        shown_look_.clear();
    }
    has_image_node_ = whole;
    if (!whole)
        return QQuickRectangle::updatePaintNode(old, data);
    if (size().isEmpty()) {
        delete old;
        shown_look_.clear();
        return nullptr;
    }

    const QSize pixels = display_->inPixels(size());
    QByteArray look;
    {
        QDataStream out(&look, QIODevice::WriteOnly);
        const qreal pen = borderWidth();
        out << pixels << size() << radius() << color() << pen;
        if (pen > 0)
            out << border()->color();
        if (const auto* gradient = qobject_cast<QQuickGradient*>(this->gradient().toQObject()))
            out << int(gradient->orientation()) << gradient->gradientStops();
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
    }
    if (look != shown_look_) {
        auto& kept = display_->rounded;
        auto found = kept.constFind(look);
        if (found == kept.cend()) {
            const QSize screen = window()->size() * window()->devicePixelRatio();
            if (kept.size() >= kept_looks ||
                areaOf(kept) > kept_screenfuls * screen.width() * screen.height())
                kept.clear();
            found = kept.insert(look, paint(pixels));
        }
        node->setTexture(window()->createTextureFromImage(*found));
        node->setSourceRect(found->rect());
        shown_look_ = look;
    }
    // Its pixels fall on the device's one to one, give or take a row; turned, they need smoothing.
    const QPointF across = mapToScene(QPointF(1, 0)) - mapToScene(QPointF(0, 0));
    const bool turned = std::abs(across.y()) > 1e-6;
    node->setFiltering(turned ? QSGTexture::Linear : QSGTexture::Nearest);
    const qreal x = margin * width() / pixels.width();
    const qreal y = margin * height() / pixels.height();
    node->setRect(boundingRect().adjusted(-x, -y, x, y));
    return node;
}

/// As Qt's own takes it: none unless one is set, and whole pixels of the stage unless told
/// otherwise.
qreal RoundedRectangle::borderWidth() const {
    const QQuickPen* pen =
        static_cast<const QQuickRectanglePrivate*>(QQuickItemPrivate::get(this))->pen;
    if (!pen || !pen->isValid())
        return 0;
    return pen->pixelAligned() ? std::round(pen->width()) : pen->width();
}

QImage RoundedRectangle::paint(QSize pixels) {
    QImage image = imageOfItsOwn(pixels + QSize(2 * margin, 2 * margin));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(margin, margin);
    painter.scale(pixels.width() / width(), pixels.height() / height());

    const QRectF outer(0, 0, width(), height());
    const qreal corner = std::min({radius(), width() / 2, height() / 2});
    QRectF inner = outer;
    qreal inner_corner = corner;
    if (const qreal pen = borderWidth(); pen > 0) {
        painter.setBrush(border()->color());
        painter.drawRoundedRect(outer, corner, corner);
        const qreal inset = std::min({pen, width() / 2, height() / 2});
        inner = outer.adjusted(inset, inset, -inset, -inset);
        inner_corner = std::max<qreal>(corner - inset, 0);
        // The inside replaces the border beneath it, as Qt's does, even where it is clear.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    if (inner.isEmpty())
        return image;
    if (const auto* gradient = qobject_cast<QQuickGradient*>(this->gradient().toQObject())) {
        const bool across = gradient->orientation() == QQuickGradient::Horizontal;
        QLinearGradient fill(0, 0, across ? width() : 0, across ? 0 : height());
        fill.setStops(gradient->gradientStops());
        painter.setBrush(fill);
    } else {
        painter.setBrush(color());
    }
    painter.drawRoundedRect(inner, inner_corner, inner_corner);
    return image;
}

} // namespace tozaro
