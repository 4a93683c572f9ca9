#pragma once

#include "platform/platform.h"
#include "shell/game_descriptor.h"
#include "shell/screen.h"
#include "shell/server.h"

namespace tozaro {

inline constexpr int login_screen = 1;
inline constexpr int lobby_screen = 2;

/// The terminal: owns what lives for the whole run, and shows one screen at a time.
class Root {
public:
    /// Starts with the login screen. `base_address` is that of the update server.
    Root(const Platform& outside, QQuickWindow& window, QString base_address,
         std::vector<GameDescriptor> all_games);

    /// The screen that was shown is destroyed as soon as the running handler has returned.
    void show(int screen);
    [[nodiscard]] int shownScreen() const { return shown_number_; }
    [[nodiscard]] Screen& shown() const { return *shown_; }

    /// Starts telling the server every 40 seconds that the player is still here.
    void sfs_player_alive_signal();
    /// Logs the player out, if there is one, and ends the program. From then on nothing that moves
    /// money starts, and the logout waits for the answers of what is on its way.
    void close_application();
    [[nodiscard]] bool isEnding() const { return ending_; }
    /// Ends the program at once.
    void Exit_Function() const { platform.device.exit(); }

    const Platform platform;
    const QString update_server;
    const std::vector<GameDescriptor> games;
    Scheduler& scheduler;
    global sfs_global;
    Stage stage;
    Sounds sounds;
    Server server;
    /// For requests whose answer is wanted whatever screen is shown by then.
    Requests requests;
    /// The lobby tab that was chosen last.
    QString lobby_id = "D_Lobby";

private:
    std::unique_ptr<Screen> makeScreen(int screen);
    void player_alive_timer_fn();
    void player_logout_fn();
    /// A request to end from outside does what the close buttons do, once: every close after it,
    /// and one while a close is on its way, is the same.
    void closeOnRequest();
    void endSession();

    Handle key_filter_;
    Handle end_requests_;
    bool ending_ = false;
    bool asked_from_outside_ = false;
    Handles logouts_;
    int shown_number_ = 0;
    std::unique_ptr<Screen> shown_;
    std::vector<std::unique_ptr<Screen>> left_;
    Handle disposal_;
};

} // namespace tozaro
