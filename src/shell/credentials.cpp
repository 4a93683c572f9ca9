/*
 * Keeps one remembered login split over two stores, with the "played" entry deciding whether a
 * load reports it. Loading also moves a password found in the plain store to the protected one.
 */
#include "shell/credentials.h"

namespace tozaro {
namespace {

constexpr auto store = "tozaro_player_data";

} // namespace

std::optional<QString>
Credentials::sfs_load_player_data(const std::function<void(QString)>& found) {
    // Earlier versions kept the password in the plain store.
    const std::optional<QString> exposed = stores_.read(store, "password");
    // Comes before the check of "played", so the plain copy goes even when no login is remembered.
    if (exposed)
        stores_.remove(store, "password");
    if (stores_.read(store, "played") != "true")
        return std::nullopt;

    if (exposed) {
        secrets_.write(store, "password", *exposed);
        found(*exposed);
    } else {
        // The callback holds its own copy of `found`, because the answer may come after this call
        // has returned.
        reading_ = secrets_.read(store, "password", [found](const auto& password) {
            if (password)
                found(*password);
        });
    }
    return stores_.read(store, "player").value_or("");
}

void Credentials::sfs_save_player_data(const QString& player, const QString& password) {
    stores_.write(store, "player", player);
    stores_.write(store, "played", "true");
    secrets_.write(store, "password", password);
}

void Credentials::sfs_clear_player_data() {
    stores_.write(store, "played", "false");
    // Not offered as a name later: a load stops at "played" first.
    stores_.write(store, "player", " ");
    secrets_.remove(store, "password");
}

} // namespace tozaro
