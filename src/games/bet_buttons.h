#pragma once

#include "model/board.h"
#include "scene/object.h"
#include "shell/global.h"

namespace tozaro {

/// One of each for the double, clear, repeat and bet buttons.
template <typename Thing>
struct ForBetButtons {
    Thing double_up;
    Thing clear;
    Thing repeat;
    Thing bet;
};

/// The bet buttons of the card games and of roulette, whose look is also their gate: a button acts
/// only while it is lit.
class BetButtons {
public:
    /// From this second before the draw the buttons keep their look until betting closes.
    static constexpr int looks_freeze_at = 11;

    BetButtons(const Object& screen, const QString& prefix, const ForBetButtons<QString>& captions,
               const Board& board, const global& sfs_global);

    void open(Handles& hooks, const ForBetButtons<Task>& actions) const;
    void close() const;
    /// Lights the buttons that can act. From 11 seconds before the draw they stay as they are.
    void blackAndWhite_buttons() const;

private:
    ForBetButtons<Object> buttons_;
    Object info_btn_;
    const Board& board_;
    const global& sfs_global_;
};

} // namespace tozaro
