#pragma once

#include "games/messages.h"
#include "model/numbers/single_board.h"
#include "shell/root.h"

namespace tozaro::numbers {

/// Dodeve Duvura's ten digits and its bet buttons: passes touches to the board and shows what
/// came of them. A button that cannot act is hidden.
class SingleBoardView {
public:
    /// `changed` runs after each touch that may have moved money.
    SingleBoardView(Root& root, const Object& screen, SingleBoard& board, const Messages& messages,
                    Task changed);

    void open(Handles& hooks, const Task& buyTicket_fn);
    void close();
    void show();

private:
    Handle hook(const Object& control, Event event, const Task& action);
    void showChange();
    void hookDigits(Handles& hooks);
    void hookQuickBets(Handles& hooks);
    void addBets_fn(int digit);
    void RandPick_function(int count);
    void double_fn();
    void clearAll_mouseEvent_fn();
    void displayCoin_fn(int digit);
    void showButtons() const;

    Root& root_;
    Object screen_;
    SingleBoard& board_;
    const Messages& messages_;
    Task changed_;
    std::vector<Object> mono_positionsArray;
    Object odd_btn_;
    Object even_btn_;
    Object double_btn_;
    Object clear_btn_;
    Object previous_btn_;
    Object bet_btn_;
    bool open_ = false;
};

} // namespace tozaro::numbers
