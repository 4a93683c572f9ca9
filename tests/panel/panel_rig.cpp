#include "panel/panel_rig.h"

#include <QJsonDocument>
#include <QQuickItem>

#include <map>

namespace tozaro::test {

const std::vector<GameFacts>& everyGame() {
    static const std::vector<GameFacts> games = [] {
        const std::map<QString, std::pair<QString, QString>> labels_and_banners{
            {"G-1", {"Dodeve Duvura", "mono_msg.txt_msg"}},
            {"G-3", {"Ziviza Veduve", "status_bar_mc.txt"}},
            {"G-4", {"Durizi Duruza", "tpl_msgMc.txt"}},
            {"G-5", {"12 Cards", ""}},
            {"G-6", {"16 Cards", ""}},
            {"G-7", {"52 Cards", "card52_msg.txt_msg"}},
            {"G-17", {"20 Cards", "card20_msg.txt_msg"}},
            {"G-18", {"24 Cards", "card24_msg.txt_msg"}},
            {"G-12", {"American Roulette", "msg_mc.info_txt"}},
        };
        std::vector<GameFacts> facts;
        for (const KnownGame& game : knownGames()) {
            const auto& [label, banner_txt] = labels_and_banners.at(game.code);
            facts.push_back({game, label, banner_txt});
        }
        return facts;
    }();
    return games;
}

const GameFacts& factsOf(const QString& prefix) {
    return *std::ranges::find(everyGame(), prefix, &GameFacts::prefix);
}

PanelRig::PanelRig(const QString& prefix, const Setup& setup) : t(setup), game(factsOf(prefix)) {
    t.enter(game.code);
}

void PanelRig::moveTo(const QString& prefix) {
    leave();
    game = factsOf(prefix);
    t.enter(game.code);
}

void PanelRig::leave() {
    if (t.screen() != lobby_screen)
        t.tap(game.prefix == "mono" ? "mono_close_btn_small" : game.prefix + "_btn_Close_small");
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
    return t.server.casino.tickets().back().code;
}

void PanelRig::playOutDraw(int result) {
    t.server.casino.arrangeNextDraw(game.code, result);
    t.waitUntilLeft(0);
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
    t.tapAt(
        rows("info_gamehistory").at(row)["txt_ticket_id"].boundsIn(t.root().stage.root()).center());
}

void PanelRig::scrollToEnd(const QString& view) {
    const QString bar = game.panel + '.' + view + ".scroll_bar";
    t.press(bar + ".thumb");
    t.hand.moveTo(t.inWindow(t.bounds(bar).bottomLeft() + QPointF(0, 20)));
    t.waitFrames(1);
    t.release();
}

QString PanelRig::serverBalance(int staked) {
    return QString::number(t.server.casino.balance() - staked, 'f', 2);
}

} // namespace tozaro::test
