#pragma once

#include "scene/object.h"
#include "shell/server.h"

namespace tozaro {

/// The lobby's window for changing the password.
class PasswordWindow {
public:
    PasswordWindow(const Object& window, Server& server, const global& sfs_global);

    void show_password_change_window();

private:
    void hide_password_change_window();
    void change_login_password_fn();
    void completed_change(const Reply& reply);
    void fail(const QString& message);
    void armSubmit();
    void emptyFields();

    Object window_;
    Object current_;
    Object new_;
    Object confirmation_;
    Object message_;
    Object loader_;
    Server& server_;
    const global& sfs_global_;
    Handle cancel_hook_;
    Handle submit_hook_;
    Handle request_;
};

} // namespace tozaro
