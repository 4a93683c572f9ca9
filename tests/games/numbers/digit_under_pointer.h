#pragma once

#include "support/terminal.h"

#include <QLineF>
#include <QQuickItem>

namespace tozaro::test {

/// The digit that a `DigitRing` draws straight above its centre, where the pointer is.
/// -1 when no digit stands there, as between two sectors.
inline int digitUnderPointer(Terminal& terminal, const QString& wheel) {
    constexpr double straight_up = 90;
    constexpr double tolerance = 2;
    const auto middleOf = [](const QQuickItem& item) {
        return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    };
    const QQuickItem& ring = *terminal[wheel].item();
    for (const QQuickItem* child : ring.childItems()) {
        const QString text = child->property("text").toString();
        const double angle = QLineF(middleOf(ring), middleOf(*child)).angle();
        if (!text.isEmpty() && child->isVisible() && std::abs(angle - straight_up) < tolerance)
            return text.toInt();
    }
    return -1;
}

} // namespace tozaro::test
