#pragma once

#include "games/cards/card_picture.h"
#include "games/win_popup.h"

namespace tozaro::cards {

/// What is shown around the wheel during a draw: the bonus, the card and the win.
/// The steps come in the order of a draw.
class ResultDisplay {
public:
    ResultDisplay(const Object& screen, const CardRow& row);

    /// Takes everything of the last draw away.
    void reset() const;
    void showSpinning() const;
    void Show_Final_Bonus(double bonus);
    /// Moves the bonus out of the card's way.
    void putBonusAway(double bonus);
    void showCard(const QString& key, Money won) const;
    void celebrate(double bonus, Money won) const;
    /// The card and the bonus stay.
    void end() const;
    void zeroWin() const;

private:
    void WinAnimations(bool on) const;
    void takeWinAway() const;

    const CardRow& row_;
    CardPicture card_;
    Object Bonus_Anim_;
    Object bonus_window_;
    QPointF bonus_position_;
    Object highlight_mc_;
    WinPopup win_popup_;
    Object win_txt_;
    /// In the line layout only.
    Object win_amount_box_;
    std::vector<Object> win_animations_;
    Handles bonus_tweens_;
};

} // namespace tozaro::cards
