/*
 * Keeps each store in an INI file that is opened anew for every call, so no settings object
 * outlives one. Writing and removing differ only in the edit they hand to `change`, which prepares
 * the folder, applies the edit and saves it.
 */
#include "platform/system/settings_stores.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSettings>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(stores_log, "tozaro.stores")

constexpr auto owner_only = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

std::optional<QString> SettingsStores::read(const QString& store, const QString& key) {
    const QVariant value = open(store).value(key);
    // An absent key gives an invalid value, which keeps it apart from a stored empty string.
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

void SettingsStores::write(const QString& store, const QString& key, const QString& value) {
    change(store, [&](QSettings& settings) { settings.setValue(key, value); });
}

void SettingsStores::remove(const QString& store, const QString& key) {
    change(store, [&](QSettings& settings) { settings.remove(key); });
}

QSettings SettingsStores::open(const QString& store) const {
    return {folder_ + '/' + store + ".ini", QSettings::IniFormat};
}

void SettingsStores::change(const QString& store,
                            const std::function<void(QSettings&)>& edit) const {
    if (QDir().mkpath(folder_))
        QFile::setPermissions(folder_, owner_only | QFile::ExeOwner);
    QSettings settings = open(store);
    edit(settings);
    // Writes the file now, so that it exists when its permissions are set and `status` covers this
    // write.
    settings.sync();
    QFile::setPermissions(settings.fileName(), owner_only);
    if (settings.status() == QSettings::AccessError)
        qCWarning(stores_log) << "Cannot write" << settings.fileName();
}

} // namespace tozaro
