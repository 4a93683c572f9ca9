#include "panel/panel_rig.h"

#include <QJsonDocument>
#include <QQuickItem>

namespace tozaro::test {

const std::vector<GameFacts>& everyGame() {
    static const std::vector<GameFacts> games{
        {"G-1", "mono", "mono_info_page", "Dodeve Duvura", "mono_bet7", 7, "mono_bet_btn",
         "mono_balance_txt", "mono_msg.txt_msg"},
        {"G-5", "card12", "card12_info_page", "12 Cards", "heart_13", 8, "card12_bet_btn"},
        {"G-6", "card16", "card16_info_page", "16 Cards", "heart_13", 8, "card16_bet_btn"},
        {"G-3", "double", "double_info_page", "Ziviza Veduve", "Asingle_7", 47, "double_buy_btn",
         "double_balance_txt", "status_bar_mc.txt"},
        {"G-4", "triple", "triple_info_page", "Durizi Duruza", "single_7", 547, "triple_buy_btn",
         "tripple_balance_txt", "tpl_msgMc.txt"},
        {"G-7", "card52", "card52_info_page", "52 Cards", "bet7", 7, "card52_bet_btn",
         "balance_txt", "card52_msg.txt_msg"},
        {"G-17", "card20", "card20_info_page", "20 Cards", "bet7", 7, "card20_bet_btn",
         "balance_txt", "card20_msg.txt_msg"},
        {"G-12", "amr", "amr_info_panel", "American Roulette", "bet_mc.pt7", 7, "amr_bet_btn",
         "balance_txt", "msg_mc.info_txt"},
        {"G-18", "card24", "card24_info_panel", "24 Cards", "bet7", 7, "card24_bet_btn",
         "balance_txt", "card24_msg.txt_msg"},
    };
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
