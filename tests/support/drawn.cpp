/*
 * Collects visible items, keeps those whose middle lies on the same spoke as the pointer or the
 * ball, and joins the signs they draw into one text. A sign comes from a text item or from the
 * file name of a picture, so the answer follows what is on the screen and not what the game holds
 * as its result.
 */
#include "support/drawn.h"

#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace tozaro::test {
namespace {

using Items = QList<const QQuickItem*>;

Items shownInside(const QQuickItem* holder) {
    Items items{holder};
    // The list grows while the loop walks it, hence an index and no iterator. A hidden child is
    // left out together with all that it holds.
    for (qsizetype next = 0; next < items.size(); ++next) {
        for (const QQuickItem* child : items[next]->childItems()) {
            if (child->isVisible())
                items += child;
        }
    }
    return items;
}

// A source named heart.png gives "heart"; an item without a source gives an empty text.
QString pictureOf(const QQuickItem* item) {
    return item->property("source").toUrl().fileName().section('.', 0, 0);
}

/// The number, rank or suit that an item draws, if any.
QString signOf(const QQuickItem* item) {
    static const QRegularExpression sign("^([0-9]+|[JQKA]|heart|spade|diamond|club)$");
    const QString drawn =
        item->inherits("QQuickText") ? item->property("text").toString() : pictureOf(item);
    return sign.match(drawn).captured();
}

QString signsOf(const Items& items) {
    QStringList signs;
    for (const QQuickItem* item : items)
        signs += signOf(item);
    // Items without a sign leave empty strings behind. A sign drawn twice is told once, so Q,
    // heart, Q gives "Q heart".
    signs.removeAll("");
    signs.removeDuplicates();
    return signs.join(' ');
}

QPointF middleOf(const QQuickItem* item) {
    return item->mapToScene(item->boundingRect().center());
}

/// What `ring` draws on the spoke from its middle to `mark`.
Items onSpoke(const QQuickItem* ring, const QQuickItem* mark) {
    constexpr double degrees_off_at_most = 2;
    const auto spokeTo = [ring](const QQuickItem* item) {
        return QLineF(ring->boundingRect().center(), ring->mapFromScene(middleOf(item)));
    };
    Items items = shownInside(ring);
    items.removeIf([&](const QQuickItem* item) {
        // remainder brings the angle between -180 and 180, so a spoke at 359 degrees counts as 1
        // off and not as 359.
        return std::abs(std::remainder(spokeTo(mark).angleTo(spokeTo(item)), 360)) >
               degrees_off_at_most;
    });
    return items;
}

} // namespace

QString drawnIn(Terminal& t, const QStringList& paths) {
    Items items;
    for (const QString& path : paths) {
        if (t.shown(path))
            items += shownInside(t[path].item());
    }
    return signsOf(items);
}

QString drawnUnderPointer(Terminal& t, const QString& ring) {
    Items pointers = shownInside(t.window().contentItem());
    pointers.removeIf([](const QQuickItem* item) { return pictureOf(item) != "pointer"; });
    // With no pointer or with several, the text returned matches no sign, so a comparison with one
    // fails.
    return pointers.size() == 1 ? signsOf(onSpoke(t[ring].item(), pointers.first()))
                                : "no one pointer";
}

QString cardUnderPointer(Terminal& t) {
    return drawnUnderPointer(t, "wheelout_mc") + ' ' + drawnUnderPointer(t, "wheelin_mc");
}

int digitUnderPointer(Terminal& t, const QString& ring) {
    const QString digit = drawnUnderPointer(t, ring);
    return digit.size() == 1 ? digit[0].digitValue() : -1;
}

QString numberAtBall(Terminal& t) {
    return t.shown("ball_mc") ? signsOf(onSpoke(t["wheelAnim"].item(), t["ball_mc"].item())) : "";
}

} // namespace tozaro::test
