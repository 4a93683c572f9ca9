#pragma once

#include "model/money.h"

namespace tozaro {

class InfoPanel;

/// What the info panel needs of the game whose screen it is on.
/// An outlet that the screen does not have takes no notice.
class PanelHost {
public:
    /// How a reply finds the panel: it may have been asked for by that of an earlier visit.
    virtual InfoPanel& infoPanel() = 0;

    /// The screen's message line.
    virtual void showInLine(const QString& text) = 0;
    /// The screen's banner, status bar or message clip.
    virtual void showInBanner(const QString& text) = 0;
    /// Empties the banner's text without playing it again.
    virtual void emptyBanner() = 0;
    /// Tells of the auto-claim switch, in the games whose banner has messages for it.
    virtual void showAutoClaim(bool on) = 0;

    /// Shows the server's balance less the stakes that are still on the board.
    virtual void showServerBalance(Money balance) = 0;
    virtual void showTotal() = 0;

    /// Leaves the game for the lobby. The panel lives until the running handler has returned.
    virtual void close_game_fn() = 0;

protected:
    ~PanelHost() = default;
};

} // namespace tozaro
