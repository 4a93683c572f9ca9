#include "shell/root.h"

#include "shell/lobby_screen.h"
#include "shell/login_screen.h"

#include <algorithm>

namespace tozaro {
namespace {

/// Back and escape do nothing, so that the only ways out are the close buttons.
bool Is_Escape1(int key) {
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

} // namespace

Root::Root(const Platform& outside, QQuickWindow& window, QString base_address,
           std::vector<GameDescriptor> all_games)
    : platform(outside), update_server(std::move(base_address)), games(std::move(all_games)),
      scheduler(outside.scheduler), sfs_global(scheduler.dateTime()), stage(window, scheduler),
      sounds(outside.speaker, scheduler), server(outside.http, scheduler, sfs_global),
      requests(server), key_filter_(stage.filterKeys(Is_Escape1)),
      end_requests_(platform.device.whenAskedToEnd([this] { closeOnRequest(); })) {
    show(login_screen);
    platform.device.showFullScreen();
    platform.device.keepAwake();
}

void Root::show(int screen) {
    stage.clearFocus();
    if (shown_) {
        left_.push_back(std::move(shown_));
        disposal_ = scheduler.next([this] { left_.clear(); });
        stage.releaseAfterNextFrame();
    }
    shown_number_ = screen;
    shown_ = makeScreen(screen);
    shown_->screen_setup_fn();
}

std::unique_ptr<Screen> Root::makeScreen(int screen) {
    if (screen == login_screen)
        return std::make_unique<LoginScreen>(*this);
    if (screen == lobby_screen)
        return std::make_unique<LobbyScreen>(*this);
    return std::ranges::find(games, screen, &GameDescriptor::screen)->makeScreen(*this);
}

void Root::sfs_player_alive_signal() {
    sfs_global.alive_timer = scheduler.every(40s, [this] { player_alive_timer_fn(); });
}

void Root::player_alive_timer_fn() {
    requests.post(sfs_global.sfs_player_alive, {{"active", "true"}});
}

void Root::close_application() {
    if (!asked_from_outside_)
        endSession();
}

void Root::closeOnRequest() {
    if (ending_)
        return;
    asked_from_outside_ = true;
    endSession();
}

void Root::endSession() {
    sfs_global.alive_timer.reset();
    if (shown_number_ == login_screen) {
        Exit_Function();
        return;
    }
    if (!std::exchange(ending_, true))
        shown_->programEnding();
    // What the server does with a purchase, claim or cancel on its way is shown as usual first.
    logouts_ += sfs_global.money_out.whenDone([this] { player_logout_fn(); });
}

void Root::player_logout_fn() {
    requests.post(
        sfs_global.sfs_player_out, {{"active", "false"}},
        [this](const Reply& reply) {
            server.trace("logout ", reply);
            Exit_Function();
        },
        [this](Failure) { Exit_Function(); });
}

} // namespace tozaro
