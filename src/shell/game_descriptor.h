#pragma once

#include "shell/global.h"

#include <memory>

namespace tozaro {

class Root;
class Screen;

/// A list of recent results: its member in a reply, and its place in `global`.
struct HistorySource {
    const char* member;
    Values global::*list;
};

/// All that the shell knows of a game.
struct GameDescriptor {
    QString game_code;
    int screen = 0;
    /// What the names of the game's controls begin with, such as "card12".
    QString prefix;
    /// As in "Loading 16 Cards...".
    QString title;
    QString lobby_button;

    /// Results are whole numbers from 0 to this. Without it, the game copes with any number.
    std::optional<int> highest_result;
    /// Where the digits of a result go, the most significant first.
    std::vector<int global::*> digits;
    /// The histories that it reads besides `history_time` and `history_bonus`.
    std::vector<HistorySource> histories{{"history_number", &global::history_winNo}};
    /// The game start also gives it the last result's bonus.
    bool starts_with_bonus = false;

    std::function<std::unique_ptr<Screen>(Root&)> makeScreen;
};

} // namespace tozaro
