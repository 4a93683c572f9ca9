#pragma once

#include "support/known_games.h"

#include <QJsonArray>

namespace tozaro::test {

/// A terminal inside one game, with its info panel at hand. Paths are below the panel's object.
class PanelRig {
public:
    explicit PanelRig(const KnownGame& inside, const Setup& setup = {},
                      std::optional<int> seconds_left = std::nullopt);
    /// Inside the game of this prefix.
    explicit PanelRig(const QString& prefix, const Setup& setup = {});

    /// Goes through the lobby into a game, which may be the same one.
    void moveTo(const KnownGame& other);
    void moveTo(const QString& prefix);
    void leave();
    void open() { t.tap(game.prefix + "_info_btn"); }
    void tap(const QString& path) { t.tap(game.panel + '.' + path); }
    Object operator[](const QString& path) { return t[game.panel + '.' + path]; }
    bool isOpen() { return t.shown(game.panel); }

    /// Makes the next reply of an operation this, without the practice server seeing the request.
    void answer(const QString& operation, const QJsonObject& reply, Duration delay = {});
    /// Opens the panel on a history of these tickets.
    void openWith(const QJsonArray& tickets);
    /// Opens the panel on a history of one ticket, "T1", and selects it.
    void openOnTicket();
    void stake() { t.tap(game.spot); }
    /// Stakes one chip and buys it; tells the ticket's code.
    QString buy();
    void playOutDraw(int result);
    /// Taps a day of the month that an open picker of `view` shows.
    void tapDay(const QString& view, int day);

    /// The rows of a list that exist, from the top.
    std::vector<Object> rows(const QString& view);
    /// For each of those rows, its fields' texts with "|" between them.
    QStringList lines(const QString& view, const QStringList& fields);
    QStringList tickets(const QStringList& fields) { return lines("info_gamehistory", fields); }
    QStringList results() { return lines("info_result", {"draw_result"}); }
    QStringList details() {
        return lines("betdetails_window", {"txt_bet_position", "txt_play", "txt_won"});
    }
    void select(int row);
    /// Drags a list's scroll bar from its top to beyond its foot.
    void scrollToEnd(const QString& view);

    QString message() { return (*this)["info_gamehistory.info_txt"].text(); }
    QString balance() { return t.text(game.balance_txt); }
    /// The server's balance less `staked`, as a screen writes it.
    QString serverBalance(int staked = 0);

    Terminal t;
    KnownGame game;
};

} // namespace tozaro::test
