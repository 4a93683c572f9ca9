#include "simulation/random_player.h"

#include "scene/clip.h"

namespace tozaro::test {
namespace {

constexpr QPointF nowhere(1, 1);

void collectControls(const QQuickItem& holder, std::vector<QQuickItem*>& controls) {
    for (QQuickItem* item : holder.childItems()) {
        if (!item->isVisible())
            continue;
        const auto* clip = qobject_cast<Clip*>(item);
        if (clip != nullptr && clip->touchable())
            controls.push_back(item);
        collectControls(*item, controls);
    }
}

} // namespace

void RandomPlayer::act() {
    // A list that is dragged glides on in real time, which no seed could replay.
    const KnownGame* playing = shownGame(t_);
    if (holding_ && playing != nullptr && !t_.shown(playing->panel) && byChance(0.3))
        t_.hand.moveTo(t_.inWindow(anyControl().value_or(nowhere)));
    letGo();
    t_.hand.tool = byChance(0.7) ? Hand::Tool::finger : Hand::Tool::mouse;
    if (const KnownGame* game = shownGame(t_))
        actInGame(*game);
    else
        actInLobby();
}

void RandomPlayer::letGo() {
    if (std::exchange(holding_, false))
        t_.hand.up();
}

void RandomPlayer::actInLobby() {
    const auto& games = t_.root().games;
    const QString button = games[random_.below(static_cast<int>(games.size()))].lobby_button;
    for (const char* tab : {"draw_lobby", "roulette_lobby"}) {
        if (!t_.shown(button))
            tap(tab);
    }
    tap(button);
}

void RandomPlayer::actInGame(const KnownGame& game) {
    const double choice = random_.fraction();
    if (choice < 0.15) {
        tap(game.bet_btn);
    } else if (choice < 0.25) {
        tap(game.spot);
    } else if (choice < 0.28) {
        tap(game.prefix + "_info_btn");
    } else if (choice < 0.3) {
        tap(game.repeat_btn);
    } else if (choice < 0.302) {
        tap(game.close_btn);
    } else if (choice < 0.34) {
        t_.hand.rightClick(t_.inWindow(anyControl().value_or(nowhere)));
    } else if (choice < 0.4 && t_.shown(game.panel)) {
        tap(game.panel + ".close_btn");
    } else if (const auto point = anyControl()) {
        touch(*point);
        if (byChance(0.9))
            letGo();
    }
}

/// A point of a control that is in view. Small families of controls, such as the buttons, come
/// up as often as large ones, such as a grid's cells.
std::optional<QPointF> RandomPlayer::anyControl() {
    const Object stage = t_.root().stage.root();
    const KnownGame* game = shownGame(t_);
    if (game == nullptr)
        return std::nullopt;
    const bool in_panel = t_.shown(game->panel) && byChance(0.8);
    if (in_panel)
        t_.draw(); // lays out the rows of its lists
    std::vector<QQuickItem*> controls;
    collectControls(*(in_panel ? t_[game->panel] : stage).item(), controls);
    if (byChance(0.5)) {
        std::erase_if(controls, [](const QQuickItem* item) {
            return !item->objectName().contains("btn", Qt::CaseInsensitive);
        });
    }
    // Leaving has its own, smaller chance.
    std::erase_if(controls, [&](const QQuickItem* item) {
        return item->objectName().startsWith(game->prefix.left(3)) &&
               item->objectName().contains("close", Qt::CaseInsensitive);
    });
    if (controls.empty())
        return std::nullopt;
    const QQuickItem* control = controls[random_.below(static_cast<int>(controls.size()))];
    const double x = control->width() * random_.fraction();
    const QPointF point =
        control->mapToItem(stage.item(), {x, control->height() * random_.fraction()});
    // A row of a long list can lie beyond the stage's edge.
    const QRectF within = QRectF(QPointF(), Stage::size).adjusted(1, 1, -1, -1);
    return within.contains(point) ? std::optional(point) : std::nullopt;
}

void RandomPlayer::touch(QPointF stage_point) {
    const KnownGame* game = shownGame(t_);
    asks_to_buy |=
        game != nullptr && t_.bounds(game->bet_btn).adjusted(-1, -1, 1, 1).contains(stage_point);
    ++touches;
    holding_ = true;
    t_.hand.down(t_.inWindow(stage_point));
}

void RandomPlayer::tap(const QString& path) {
    const Object control = t_.root().stage.root().find(path);
    if (!control)
        return; // an earlier touch of this move has changed the screen
    touch(control.boundsIn(t_.root().stage.root()).center());
    letGo();
}

} // namespace tozaro::test
