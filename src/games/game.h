#pragma once

#include "games/game_row.h"
#include "panel/info_panel.h"

namespace tozaro {

/// What the nine game screens have in common: the furniture, the betting window, the draw cycle,
/// the purchase and the info panel. A game adds its board, its wheel and how they are shown.
class Game : public Screen, public PanelHost, protected DrawSteps {
public:
    ~Game() override;

    void screen_setup_fn() final;
    void programEnding() final;
    [[nodiscard]] virtual Board& board() = 0;
    [[nodiscard]] bool isBettingOpen() const { return !betting_hooks_.empty(); }

protected:
    /// The row must outlive the screen.
    Game(Root& owner, const GameRow& game_row, PrintHooks& printer);

    // The steps that a game fills in, besides the open ones of `DrawSteps`.

    /// Puts the game's own objects into their first state. Betting opens or closes after it.
    virtual void Inital_Scene() = 0;
    /// Hooks the board and the bet buttons. Closing betting drops `hooks`.
    virtual void openBoard(Handles& hooks) = 0;
    /// Betting has closed; also runs on an entry with too little time left.
    virtual void closeBoard() = 0;
    /// Draws the board after it was emptied.
    virtual void showEmptyBoard() = 0;
    virtual void onChipChosen() {}
    /// Just before the result is asked for, after the refund of a game that has one.
    virtual void beforeFetch() {}
    /// The result is in `global`.
    virtual void onResult() {}
    /// After `onResult`, when the result came while the wheel was turning already.
    virtual void onLateResult() {}
    /// Plays a sound that the game's sound switch, if it has one, can silence.
    virtual void Play_Sound(const Sound& sound);
    /// Empties the board and gives the stakes back.
    virtual void clear_all_bet();

    // What a game calls.

    /// Empties the board and gives nothing back.
    void clear_all_bet_position();
    void PurchaseTicket_fn();
    /// The game must call this when its result display ends, after it has emptied the board.
    /// Betting reopens if there is time, and the next draw can be shown.
    void endResultDisplay();
    /// Sets `win_amount` to 0, unless it is the win of a result that is still to be shown.
    void forgetWin();
    void showMoney();
    void showTotal() final;
    /// The draw count and the time of the next draw.
    void showNextDraw();
    void close_game_fn() final;

    const GameRow& row;
    const Messages messages;

private:
    void enableBetting_fn();
    void disableBetting_fn();
    void invitePlayer();
    /// What the close of betting tells.
    void sayNoMorePlay() const;
    /// Plays a sound that no game's own sound switch silences.
    void announce(const Sound& sound);
    [[nodiscard]] bool canOpenBetting(int from) const;
    /// Buys the board, or, while a claim or a cancel of the game is on its way, waits in `waits`
    /// for its answer, so that dropping them drops the purchase.
    void buyBoard(Handles& waits);
    /// The purchase that waited, once the answers are in.
    void buyWaited();
    void sendBoard();
    void completed_betok(const Reply& reply);

    void announceLastChance() final;
    void closeBetting(bool again) final;
    void prepareDraw() final;
    void takeResult(const Standing& standing, Money won, bool late) final;

    InfoPanel& infoPanel() final { return panel_; }
    void showInLine(const QString& text) final { messages.showInLine(text); }
    void showInBanner(const QString& text) final { messages.showInBanner(text); }
    void emptyBanner() final { messages.emptyBanner(); }
    void showAutoClaim(bool on) final { messages.showLabel(on ? "autoclaim_on" : "autoclaim_off"); }
    void showServerBalance(Money balance) final;

    Object balance_txt_;
    Object total_txt_;
    ChipSelector chips_;
    DrawCycle cycle_;
    Purchase purchase_;
    InfoPanel panel_;
    Handles close_hooks_;
    /// Also BET's purchase while it waits.
    Handles betting_hooks_;
};

/// The descriptor by which the shell starts the game `Kind`, made as `Kind(root, row, printer)`.
template <typename Kind, typename Row>
GameDescriptor describe(const Row& row, PrintHooks& printer) {
    GameDescriptor descriptor = row.descriptor;
    descriptor.makeScreen = [&row, &printer](Root& root) {
        return std::make_unique<Kind>(root, row, printer);
    };
    return descriptor;
}

} // namespace tozaro
