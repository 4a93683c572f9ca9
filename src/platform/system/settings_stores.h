#pragma once

#include "platform/stores.h"

class QSettings;

namespace tozaro {

/// One INI file for each store, in a folder that only the user can enter.
class SettingsStores : public Stores {
public:
    explicit SettingsStores(QString folder) : folder_(std::move(folder)) {}

    std::optional<QString> read(const QString& store, const QString& key) override;
    void write(const QString& store, const QString& key, const QString& value) override;
    void remove(const QString& store, const QString& key) override;

private:
    [[nodiscard]] QSettings open(const QString& store) const;
    void change(const QString& store, const std::function<void(QSettings&)>& edit) const;

    QString folder_;
};

} // namespace tozaro
