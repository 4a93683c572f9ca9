/*
 * Declares the lobby, whose private methods form three chains: choosing a tab, fetching the
 * player's details and starting a game. The last two each run from a request to a completion
 * method that takes the answer.
 */
#pragma once

#include "shell/game_descriptor.h"
#include "shell/password_window.h"
#include "shell/screen.h"

namespace tozaro {

/// Screen 2: the balance, the games on their tabs, the password window and the way out.
class LobbyScreen : public Screen {
public:
    explicit LobbyScreen(Root& owner);
    void screen_setup_fn() override;

private:
    void lobby_select_fn(const QString& lobby_id);
    void show_selected_lobby();
    void show_game_loader(const QString& text);
    void hide_game_loader();
    void showBalance();
    void showTrouble(const QString& trace_line);

    void fetch_player_datas();
    void complete_fetch_player_datas(const Reply& reply);
    void enable_game_buttons_events();

    void game_buttons_selection_fn(const GameDescriptor& game);
    void sfs_load_game(const QString& game_code);
    void sfs_complete_game_load(const Reply& reply);

    Object msg_disp_txt_;
    Object game_loader_;
    PasswordWindow password_window_;
    // Filled in two steps: set-up adds the fixed controls, the player's details the game buttons.
    Handles hooks_;
    Requests requests_;
};

} // namespace tozaro
