// The stage is stretched to fill whatever window it is given. At the common sizes beside its own,
// every control must still be large enough to touch, and a touch must land on the control drawn
// there.

#include "support/known_games.h"

#include "scene/clip.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tozaro::test {
namespace {

constexpr double smallest_touch = 36;

/// Roulette's bets on the lines between numbers, and the days of the date picker, are smaller by
/// design.
bool maySitSmaller(const QQuickItem& control) {
    static const QStringList stems{"split_", "corner_", "street_", "line_", "trio_"};
    const QString name = control.objectName();
    if (std::ranges::any_of(stems, [&](const QString& stem) { return name.startsWith(stem); }))
        return true;
    for (const QQuickItem* holder = &control; holder; holder = holder->parentItem()) {
        if (holder->objectName() == "c_holder")
            return true;
    }
    return false;
}

/// The items in `holder` that are drawn and pass `wanted`.
QList<QQuickItem*> shownIn(QQuickItem* holder, const std::function<bool(QQuickItem&)>& wanted) {
    QList<QQuickItem*> found;
    QList<QQuickItem*> next{holder};
    while (!next.isEmpty()) {
        QQuickItem* item = next.takeLast();
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        if (wanted(*item))
            found += item;
        next += item->childItems();
    }
    return found;
}

/// Each shown control in `holder` is 36 stage pixels or more each way, and a touch at its middle
/// reaches it.
void expectEveryControlReachable(Terminal& t, QQuickItem* holder) {
    t.draw();
    const QList<QQuickItem*> controls = shownIn(holder, [](QQuickItem& item) {
        const auto* clip = qobject_cast<Clip*>(&item);
        return clip && clip->touchable() && clip->isEnabled();
    });
    EXPECT_FALSE(controls.isEmpty());
    for (const QQuickItem* control : controls) {
        const QString name = control->objectName();
        const QRectF box =
            control->mapRectToItem(t.root().stage.root().item(), control->boundingRect());
        if (!maySitSmaller(*control)) {
            EXPECT_GE(box.width(), smallest_touch) << name.toStdString();
            EXPECT_GE(box.height(), smallest_touch) << name.toStdString();
        }
        const QQuickItem* target = t.root().stage.pointer().targetAt(t.inWindow(box.center()));
        EXPECT_TRUE(target == control || control->isAncestorOf(target))
            << name.toStdString() << " is reached as "
            << (target ? target->objectName().toStdString() : "nothing");
    }
}

/// No shown text is cut short, or runs out of its box sideways.
void expectEveryTextWhole(Terminal& t, QQuickItem* holder) {
    t.draw();
    const QList<QQuickItem*> texts = shownIn(holder, [](QQuickItem& item) {
        return item.inherits("QQuickText") && !item.property("text").toString().isEmpty();
    });
    for (const QQuickItem* text : texts) {
        const std::string said = text->property("text").toString().toStdString();
        EXPECT_FALSE(text->property("truncated").toBool()) << said << " is cut short";
        // Its height is left alone: a line's height holds more than its letters do.
        if (text->width() > 0) {
            EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 1)
                << said << " is too wide";
        }
    }
}

QString written(QSize size) {
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

std::string sizeName(const testing::TestParamInfo<QSize>& info) {
    return written(info.param).toStdString();
}

class WindowSize : public testing::TestWithParam<QSize> {};
INSTANTIATE_TEST_SUITE_P(Common, WindowSize, testing::Values(QSize(1920, 1080), QSize(1280, 800)),
                         sizeName);

TEST_P(WindowSize, EveryScreenTakesItsTouchesWhereItDrawsThemAndShowsItsTextsWhole) {
    const QSize size = GetParam();
    Terminal t{
        {.casino = {.player = "a_name_of_24_characters_", .balance = 9999999.99}, .window = size}};
    t.start();
    expectEveryControlReachable(t, t.window().contentItem());
    t.logIn();
    ASSERT_EQ(t.server.count("room_login"), 1);
    ASSERT_EQ(t.screen(), lobby_screen);
    expectEveryControlReachable(t, t.window().contentItem());
    expectEveryTextWhole(t, t.window().contentItem());
    t.tap("Btn_Password");
    expectEveryControlReachable(t, t["changePwd_window"].item());
    t.tap("cancelpassword_btn");
    EXPECT_FALSE(t.shown("changePwd_window"));
    for (const KnownGame& game : knownGames()) {
        SCOPED_TRACE(game.name.toStdString());
        t.enter(game.code);
        ASSERT_EQ(t.screen(), game.screen);
        expectEveryControlReachable(t, t.window().contentItem());
        expectEveryTextWhole(t, t.window().contentItem());

        t.tap(game.five_chip);
        t.tap(game.spot);
        EXPECT_EQ(t.text(game.total_txt).toDouble(), 5);
        t.screenshot("window-" + written(size) + '-' + game.name);
        t.tap(game.bet_btn);
        EXPECT_EQ(t.server.last("room_lot")["total_bet_amount"], "5");
        t.waitFor([&] { return isBettingOpen(t); });

        t.tap(game.prefix + "_info_btn");
        EXPECT_TRUE(t.shown(game.panel));
        expectEveryControlReachable(t, t[game.panel].item());
        expectEveryTextWhole(t, t[game.panel].item());
        t.tap(game.panel + ".info_gamehistory.rprtFrmCalendar.icon");
        expectEveryControlReachable(t, t["c_holder"].item());
        t.tap("c_holder.close");
        t.tap(game.panel + ".close_btn");
        EXPECT_FALSE(t.shown(game.panel));

        t.tap(game.close_btn);
        EXPECT_EQ(t.screen(), lobby_screen);
    }
}

} // namespace
} // namespace tozaro::test
