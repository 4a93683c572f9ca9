#include "card_games.h"

#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace tozaro::test {
namespace {

using Items = QList<const QQuickItem*>;

Items shownInside(const QQuickItem* holder) {
    Items items{holder};
    for (qsizetype next = 0; next < items.size(); ++next) {
        for (const QQuickItem* child : items[next]->childItems()) {
            if (child->isVisible())
                items += child;
        }
    }
    return items;
}

QString pictureOf(const QQuickItem* item) {
    return item->property("source").toUrl().fileName().section('.', 0, 0);
}

/// The rank or the suit that an item draws, if any.
QString signOf(const QQuickItem* item) {
    static const QRegularExpression sign("^([2-9JQKA]|10|heart|spade|diamond|club)$");
    const QString drawn =
        item->inherits("QQuickText") ? item->property("text").toString() : pictureOf(item);
    return sign.match(drawn).captured();
}

QString signsOf(const Items& items) {
    QStringList signs;
    for (const QQuickItem* item : items)
        signs += signOf(item);
    signs.removeAll("");
    signs.removeDuplicates();
    return signs.join(' ');
}

QPointF middleOf(const QQuickItem* item) {
    return item->mapToScene(item->boundingRect().center());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Cards, EachCardGame,
                         testing::Values(cards12, cards16, cards52, cards20, cards24),
                         testing::PrintToStringParamName());

std::vector<int> shownStakes(Terminal& t, const CardGameFacts& game) {
    std::vector<int> stakes(game.cards());
    for (int card = 0; card < game.cards(); ++card) {
        const Object figure = t[game.position(card) + ".value_txt"];
        stakes[card] = figure.visible() ? figure.text().toInt() : 0;
    }
    return stakes;
}

QString shownMessage(Terminal& t, const CardGameFacts& game) {
    if (game.in_lines)
        return t.text(game.own("_info_txt"));
    const Object contents = t[game.own("_msg.contents")];
    if (!contents.visible())
        return {};
    return contents.label() == "dynamic" ? contents["txt_msg"].text() : contents.label();
}

bool isMarkedAsWinner(Terminal& t, const CardGameFacts& game, int card) {
    return game.in_lines ? t.frame(game.position(card) + ".chip_high") == 3
                         : t.frame(game.position(card) + ".base") == 5;
}

void waitForResult(Terminal& t) {
    t.waitUntilLeft(0);
    const Object street_win = t["street_win"];
    t.waitFor([&] { return street_win.visible(); });
}

QString drawnIn(Terminal& t, const QStringList& paths) {
    Items items;
    for (const QString& path : paths) {
        if (t.shown(path))
            items += shownInside(t[path].item());
    }
    return signsOf(items);
}

QString drawnUnderPointer(Terminal& t) {
    constexpr double degrees_off_at_most = 2;
    Items pointers = shownInside(t.window().contentItem());
    pointers.removeIf([](const QQuickItem* item) { return pictureOf(item) != "pointer"; });
    if (pointers.size() != 1)
        return "no one pointer";

    Items in_line;
    for (const char* name : {"wheelout_mc", "wheelin_mc"}) {
        const QQuickItem* ring = t[name].item();
        const QLineF towards_pointer(middleOf(ring), middleOf(pointers.first()));
        for (const QQuickItem* item : shownInside(ring)) {
            const double angle = towards_pointer.angleTo({middleOf(ring), middleOf(item)});
            if (std::min(angle, 360 - angle) <= degrees_off_at_most)
                in_line += item;
        }
    }
    return signsOf(in_line);
}

} // namespace tozaro::test
