#include "shell/password_window.h"

namespace tozaro {

PasswordWindow::PasswordWindow(const Object& window, Server& server, const global& sfs_global)
    : window_(window), current_(window["crntpassword"]), new_(window["newpassword"]),
      confirmation_(window["confirmpassword"]), message_(window["passwordmessage"]),
      loader_(window["loader_mc"]), server_(server), sfs_global_(sfs_global) {
    for (const Object& field : {current_, new_, confirmation_})
        field.setMasked(true);
    hide_password_change_window();
    cancel_hook_ =
        window["cancelpassword_btn"].on(Event::click, [this] { hide_password_change_window(); });
    armSubmit();
}

void PasswordWindow::show_password_change_window() {
    loader_.hideAndRewind();
    window_.show();
    emptyFields();
    message_.setText("");
    current_.takeFocus();
}

void PasswordWindow::hide_password_change_window() {
    window_.hide();
    loader_.hideAndRewind();
    emptyFields();
}

void PasswordWindow::change_login_password_fn() {
    if (current_.text().isEmpty() || new_.text().isEmpty() || confirmation_.text().isEmpty()) {
        message_.setText("All fields are required!");
        return;
    }
    message_.setText("");
    loader_.gotoAndPlay(2);
    loader_.show();
    window_["changepassword_btn"].setLit(false);
    submit_hook_.reset();
    for (const Object& field : {current_, new_, confirmation_})
        server_.keepOutOfTraces(field.text());
    const Form form{{"new_password", new_.text()},
                    {"cur_password", current_.text()},
                    {"con_password", confirmation_.text()}};
    request_ = server_.post(
        sfs_global_.sfs_passcode_change, form,
        [this](const Reply& reply) { completed_change(reply); },
        [this](Failure failure) {
            Server::trace(failure == Failure::security ? "security error password change"
                                                       : "io error password change");
            fail("Error!!!!");
        });
}

void PasswordWindow::completed_change(const Reply& reply) {
    if (!reply.accepted()) {
        fail(reply.readable() ? reply["message"].text() : "Error!!!!");
        return;
    }
    // One change for each visit to the lobby: submit stays disarmed.
    loader_.hideAndRewind();
    message_.setText("Password Changed Successfully");
    emptyFields();
}

void PasswordWindow::fail(const QString& message) {
    loader_.hideAndRewind();
    message_.setText(message);
    armSubmit();
}

void PasswordWindow::armSubmit() {
    window_["changepassword_btn"].setLit(true);
    submit_hook_ =
        window_["changepassword_btn"].on(Event::press, [this] { change_login_password_fn(); });
}

void PasswordWindow::emptyFields() {
    for (const Object& field : {current_, new_, confirmation_})
        field.setText("");
}

} // namespace tozaro
