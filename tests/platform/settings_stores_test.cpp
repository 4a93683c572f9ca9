/*
 * Writes, reads and removes values in ini files under a temporary folder, one file per store name,
 * and checks the files themselves for content and access rights.
 */
#include "platform/system/settings_stores.h"

#include "support/printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tozaro {
namespace {

TEST(SettingsStores, EachChangeIsOnDiskAtOnce) {
    const QTemporaryDir home;
    SettingsStores stores(home.path());
    // QSettings caches by path, so only a copy shows what the file holds.
    int copies = 0;
    // Each call copies to a fresh name, so no earlier cached copy can answer.
    const auto onDisk = [&](const QString& key) {
        const QString copy = QString::number(++copies);
        QFile::copy(home.filePath("player.ini"), home.filePath(copy + ".ini"));
        return stores.read(copy, key);
    };

    stores.write("player", "played", "true");
    // The empty string has to come back as empty, not as absent, and separators, quotes and line
    // breaks must survive the ini format.
    for (const QString name : {"ann", "", " a, b ", "@Invalid()", "zoë=\"1\";\n[x]\\"}) {
        stores.write("player", "name", name);
        EXPECT_EQ(onDisk("name"), name);
    }
    EXPECT_EQ(stores.read("room", "name"), std::nullopt);

    stores.remove("player", "name");
    EXPECT_EQ(onDisk("name"), std::nullopt);
    EXPECT_EQ(onDisk("played"), "true");
}

TEST(SettingsStores, OnlyTheOwnerMayLook) {
    const QTemporaryDir home;
    const QString folder = home.filePath("config/tozaro");
    SettingsStores(folder).write("room", "token", "1234");
    for (const QString& path : {folder, folder + "/room.ini"}) {
        EXPECT_TRUE(QFile::exists(path));
        // In Qt's flags the two low hexadecimal digits are group and others: mode 0600 is 0x6600,
        // which masked with 0x77 gives 0.
        EXPECT_EQ(QFile::permissions(path).toInt() & 0x77, 0) << path.toStdString();
    }
}

} // namespace
} // namespace tozaro
