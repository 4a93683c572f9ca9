/*
 * Runs the lobby from its set-up to the start of a game. Set-up shows the balance already in the
 * shared record, hooks the controls and requests the player's details. The game buttons are hooked
 * only when that answer brings a balance, so a press before then does nothing. A press on one
 * posts the game start, and a usable answer seeds the shared record and switches to the game's
 * screen. Failures of both requests end in `showTrouble`.
 */
#include "shell/lobby_screen.h"

#include "shell/game_start.h"
#include "shell/root.h"

#include <algorithm>

namespace tozaro {
namespace {

// One tab: the button that chooses it, the id kept in `root.lobby_id`, the content shown while it
// is chosen, and the label to which `border_mc` goes.
struct Tab {
    const char* button;
    const char* lobby_id;
    const char* content;
    const char* border_label;
};

constexpr Tab tabs[] = {
    {"roulette_lobby", "R_Lobby", "rouletteLobby", "roulette"},
    {"draw_lobby", "D_Lobby", "drawLobby", "draw"},
    {"slot_lobby", "S_Lobby", "slotLobby", "slot"},
    {"table_lobby", "T_Lobby", "tableLobby", "table"},
    {"scratch_lobby", "Sc_Lobby", "scratchLobby", "scratch"},
};

} // namespace

LobbyScreen::LobbyScreen(Root& owner)
    : Screen(owner, "screens/Lobby.qml"), msg_disp_txt_(scene["msg_disp_txt"]),
      game_loader_(scene["game_loader"]),
      password_window_(scene["changePwd_window"], owner.server, owner.sfs_global),
      requests_(owner.server) {}

void LobbyScreen::screen_setup_fn() {
    scene["player_name_txt"].setText("Welcome, " + sfs_global.player_name);
    showBalance();
    // A report or a selected ticket from an earlier game does not carry over into the next.
    sfs_global.clearReport();
    sfs_global.selected_Coupon.reset();
    msg_disp_txt_.setText("");
    show_selected_lobby();

    // The hooks keep a reference to `tab`, which stays valid because `tabs` lasts for the whole
    // run.
    for (const Tab& tab : tabs)
        hooks_ +=
            scene[tab.button].on(Event::press, [this, &tab] { lobby_select_fn(tab.lobby_id); });
    hooks_ += scene["Btn_Password"].on(Event::click,
                                       [this] { password_window_.show_password_change_window(); });
    hooks_ += scene["closeFromLobby"].on(Event::press, [this] { root.close_application(); });
    fetch_player_datas();
}

void LobbyScreen::lobby_select_fn(const QString& lobby_id) {
    msg_disp_txt_.setText("");
    root.lobby_id = lobby_id;
    show_selected_lobby();
}

// The choice is kept in `root`, not in this screen, so set-up can show it again. An id that
// matches no tab hides every content and leaves the border as it was.
void LobbyScreen::show_selected_lobby() {
    for (const Tab& tab : tabs) {
        const bool chosen = root.lobby_id == tab.lobby_id;
        scene[tab.content].setVisible(chosen);
        if (chosen)
            scene["border_mc"].gotoAndStop(tab.border_label);
    }
}

void LobbyScreen::show_game_loader(const QString& text) {
    game_loader_["msg_txt"].setText(text);
    game_loader_["mc_load_bar"].play();
    game_loader_.show();
}

void LobbyScreen::hide_game_loader() {
    game_loader_["mc_load_bar"].gotoAndStop(1);
    game_loader_.hide();
}

void LobbyScreen::showBalance() {
    scene["player_credit_txt"].setText(sfs_global.player_credit.twoDecimals());
}

// The detail goes to the trace, while the player sees one general text. Hiding the loader here
// covers failed requests, which do not reach the completion methods.
void LobbyScreen::showTrouble(const QString& trace_line) {
    Server::trace(trace_line);
    hide_game_loader();
    msg_disp_txt_.setText("Something went wrong!");
}

void LobbyScreen::fetch_player_datas() {
    show_game_loader("Loading Lobby...");
    requests_.post(
        sfs_global.sfs_player_details, {},
        [this](const Reply& reply) { complete_fetch_player_datas(reply); },
        [this](Failure failure) {
            showTrouble(failure == Failure::security ? "Fetch player datas security Error"
                                                     : "Fetch player datas IO Error");
        });
}

void LobbyScreen::complete_fetch_player_datas(const Reply& reply) {
    root.server.trace("player details ", reply);
    hide_game_loader();
    // Only a readable reply counts as a refusal by the server. An unreadable one passes on to the
    // branches below.
    if (reply.readable() && !reply.accepted()) {
        msg_disp_txt_.setText("Something went wrong. Please Contact Office!");
    } else if (const std::optional<Money> balance = reply["balance"].money()) {
        sfs_global.player_credit = *balance;
        showBalance();
        enable_game_buttons_events();
    } else {
        showTrouble("the player details cannot be read");
    }
}

// The hooks refer to the entries of `root.games`, so that list must not change while they are in
// place.
void LobbyScreen::enable_game_buttons_events() {
    for (const GameDescriptor& game : root.games)
        hooks_ += scene[game.lobby_button].on(Event::press,
                                              [this, &game] { game_buttons_selection_fn(game); });
}

void LobbyScreen::game_buttons_selection_fn(const GameDescriptor& game) {
    show_game_loader("Loading " + game.title + "...");
    msg_disp_txt_.setText("");
    sfs_load_game(game.game_code);
}

void LobbyScreen::sfs_load_game(const QString& game_code) {
    requests_.post(
        sfs_global.sfs_game_start, {{"game_code", game_code}},
        [this](const Reply& reply) { sfs_complete_game_load(reply); },
        [this](Failure failure) {
            showTrouble(failure == Failure::security ? "Security" : "IO Error");
        });
}

void LobbyScreen::sfs_complete_game_load(const Reply& reply) {
    root.server.trace("game start ", reply);
    hide_game_loader();
    if (!reply.readable())
        showTrouble("Catch Error  : the reply is not JSON");
    // The message is shown only for an outright false, and a game starts only for an outright
    // true. A reply that is neither does not get past the return below.
    if (reply.strictSuccess() == false)
        msg_disp_txt_.setText(reply["message"].text());

    // The reply, not the button that was pressed, says which game starts.
    const auto game =
        std::ranges::find(root.games, reply["game_code"].text(), &GameDescriptor::game_code);
    // Must stay ahead of `*game`, since the end of the list cannot be dereferenced.
    if (reply.strictSuccess() != true || game == root.games.end())
        return;
    if (const std::optional<GameStart> start = readGameStart(reply, *game)) {
        // Seeded before the screen is shown, because its set-up starts the countdown from these
        // values.
        seed(*start, *game, sfs_global);
        root.show(game->screen);
    } else {
        showTrouble("Catch Error  : a member is missing or of the wrong kind");
    }
}

} // namespace tozaro
