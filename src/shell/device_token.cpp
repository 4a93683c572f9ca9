/*
 * Hands out the stored token while "visited" is "true" and the token is not empty; otherwise makes
 * a new one and stores it over the old.
 */
#include "shell/device_token.h"

namespace tozaro {
namespace {

constexpr auto store = "tozaro_room_data";

// Draws of 10, 16 and 42 at 1700000000000 ms give "k1700000000000q42"; the last number is not
// padded.
QString sfs_generate_system_token(const Platform& platform) {
    const auto letter = [&] { return QChar('a' + platform.random.below(26)); };
    QString token = letter();
    token += QString::number(platform.scheduler.dateTime().toMSecsSinceEpoch());
    token += letter();
    return token + QString::number(platform.random.below(1000));
}

} // namespace

QString sfs_load_room_data(const Platform& platform) {
    QString token = platform.stores.read(store, "system_token").value_or("");
    if (platform.stores.read(store, "visited") == "true" && !token.isEmpty())
        return token;
    token = sfs_generate_system_token(platform);
    platform.stores.write(store, "system_token", token);
    platform.stores.write(store, "visited", "true");
    return token;
}

} // namespace tozaro
