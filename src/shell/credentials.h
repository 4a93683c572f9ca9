#pragma once

#include "platform/platform.h"

namespace tozaro {

/// The remembered login. The name is in a plain store, the password only in protected storage.
class Credentials {
public:
    explicit Credentials(const Platform& platform)
        : stores_(platform.stores), secrets_(platform.secrets) {}

    /// The remembered name, if there is one. The password follows through `found`, if it can be
    /// had, when the keyring has answered.
    std::optional<QString> sfs_load_player_data(const std::function<void(QString)>& found);
    void sfs_save_player_data(const QString& player, const QString& password);
    void sfs_clear_player_data();

private:
    Stores& stores_;
    Secrets& secrets_;
    Handle reading_;
};

} // namespace tozaro
