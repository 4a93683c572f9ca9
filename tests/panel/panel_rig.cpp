/*
 * Brings a terminal into a known game and works its info panel by taps and drags. The methods
 * build their paths from `game`, so it has to match the game on screen; the constructors and
 * moveTo keep the two together. Rows are looked up afresh on each call, so a row index holds only
 * until the list changes or scrolls.
 */
#include "panel/panel_rig.h"

#include <QJsonDocument>
#include <QQuickItem>

#include <stdexcept>

namespace tozaro::test {

namespace {

const KnownGame& gameWithPrefix(const QString& prefix) {
    const auto game = std::ranges::find(knownGames(), prefix, &KnownGame::prefix);
    // Compares iterators from two calls, so knownGames() has to give the same container each time.
    if (game == knownGames().end())
        throw std::invalid_argument("no known game " + prefix.toStdString());
    return *game;
}

} // namespace

PanelRig::PanelRig(const KnownGame& inside, const Setup& setup, std::optional<int> seconds_left)
    : t(setup), game(inside) {
    t.enter(game.code, seconds_left);
}

PanelRig::PanelRig(const QString& prefix, const Setup& setup)
    : PanelRig(gameWithPrefix(prefix), setup) {}

void PanelRig::moveTo(const KnownGame& other) {
    // The close button tapped here is the old game's, so leaving has to come before `game` is
    // replaced.
    leave();
    game = other;
    t.enter(game.code);
}

void PanelRig::moveTo(const QString& prefix) {
    moveTo(gameWithPrefix(prefix));
}

void PanelRig::leave() {
    if (t.screen() != lobby_screen)
        t.tap(game.small_close_btn);
}

void PanelRig::answer(const QString& operation, const QJsonObject& reply, Duration delay) {
    t.server.script(operation, {.body = QJsonDocument(reply).toJson(), .delay = delay});
}

void PanelRig::openWith(const QJsonArray& tickets) {
    answer("player_datas", {{"success", true}, {"data", tickets}});
    open();
}

void PanelRig::openOnTicket() {
    openWith({QJsonObject{{"coupon_code", "T1"}}});
    select(0);
}

QString PanelRig::buy() {
    stake();
    t.tap(game.bet_btn);
    // Tickets stand oldest first, so the last one is this purchase, provided the server has taken
    // it by the time the tap returns.
    return t.server.casino.tickets().back().code;
}

void PanelRig::playOutDraw(int result) {
    t.server.casino.arrangeNextDraw(game.code, result);
    t.waitUntilLeft(0);
    // Passing through zero first matters: a wait for 28 alone could end in the current countdown,
    // before the draw.
    t.waitUntilLeft(28);
}

void PanelRig::tapDay(const QString& view, int day) {
    for (const Object& cell : (*this)[view + ".c_holder.calendar1"].numbered("cell_", 42)) {
        if (cell.get("day") == day)
            return t.tapAt(cell.boundsIn(t.root().stage.root()).center());
    }
    ADD_FAILURE() << "the month has no day " << day;
}

std::vector<Object> PanelRig::rows(const QString& view) {
    std::vector<Object> found;
    for (QQuickItem* item : (*this)[view + ".scrlpane.Item_List"].item()->childItems()) {
        // Children placed at or below the list's own height do not count as rows. The order of
        // children need not be the order on screen, hence the sort by y.
        if (item->objectName().startsWith("item_") && item->y() < item->parentItem()->height())
            found.emplace_back(item, t.scheduler);
    }
    std::ranges::sort(found, {}, [](const Object& row) { return row.position().y(); });
    return found;
}

QStringList PanelRig::lines(const QString& view, const QStringList& fields) {
    QStringList found;
    for (const Object& row : rows(view)) {
        QStringList texts;
        for (const QString& field : fields)
            texts += row[field].text();
        found += texts.join('|');
    }
    return found;
}

void PanelRig::select(int row) {
    // The index counts the rows that exist, not the tickets of the history; at() throws if there
    // is no such row.
    t.tapAt(
        rows("info_gamehistory").at(row)["txt_ticket_id"].boundsIn(t.root().stage.root()).center());
}

void PanelRig::scrollToEnd(const QString& view) {
    const QString bar = game.panel + '.' + view + ".scroll_bar";
    t.press(bar + ".thumb");
    // Ends 20 below the bar's foot so that the thumb reaches its limit, and lets a frame pass
    // before the release.
    t.hand.moveTo(t.inWindow(t.bounds(bar).bottomLeft() + QPointF(0, 20)));
    t.waitFrames(1);
    t.release();
}

QString PanelRig::serverBalance(int staked) {
    return QString::number(t.server.casino.balance() - staked, 'f', 2);
}

} // namespace tozaro::test
