#pragma once

#include "shell/credentials.h"
#include "shell/prompt_field.h"
#include "shell/reply.h"
#include "shell/screen.h"

namespace tozaro {

/// Screen 1: fetches the configuration, lets only the current version through, and logs in.
class LoginScreen : public Screen {
public:
    explicit LoginScreen(Root& owner);
    void screen_setup_fn() override;

private:
    void load_room_vars();
    void processXML(const QByteArray& xml);
    void onIOError();
    void downloadnewversion();

    void toggle_save_player_data();
    void armLogin();
    void sfs_room_enter();
    void ioErrorEvent_sfs_room_enter();
    void completed_sfs_room_enter(const Reply& reply);
    void refuse(const QString& message);
    void rememberByToggle();

    Object error_txt_;
    Object toggle_save_btn_;
    Object loader_;
    PromptField playername_txt_;
    PromptField password_txt_;
    Credentials credentials_;
    Handles hooks_;
    Handle login_hook_;
    Handle request_;
};

} // namespace tozaro
