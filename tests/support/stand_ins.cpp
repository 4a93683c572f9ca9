/*
 * Keeps in memory what the terminal plays and stores, for tests to look at. Entries lie under
 * "store/key" in a `Storage` that the caller owns, so they outlast the objects that write them.
 */
#include "support/stand_ins.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tozaro::test {
namespace {

QString pathOf(const QString& store, const QString& key) {
    return store + '/' + key;
}

std::optional<QString> lookUp(const QMap<QString, QString>& entries, const QString& path) {
    return entries.contains(path) ? std::optional(entries[path]) : std::nullopt;
}

} // namespace

int RecordingSpeaker::play(const Sound& sound, int loops) {
    // An unplayable sound still gets a new number, but enters neither `played` nor `unstopped`.
    if (unplayable.contains(sound.asset))
        return ++playbacks_;
    // A sound already in `last_loops` has been looked for before, so a missing file is told once.
    if (!last_loops.contains(sound.asset) &&
        !QFile::exists(":/Tozaro/sounds/" + sound.asset + ".ogg"))
        ADD_FAILURE() << "there is no sound " << sound.asset.toStdString();
    played += sound.asset;
    last_loops[sound.asset] = loops;
    unstopped.insert(++playbacks_);
    return playbacks_;
}

Duration RecordingSpeaker::length(const Sound& sound) {
    return unplayable.contains(sound.asset) ? Duration::zero() : sound_length;
}

void RecordingSpeaker::stopAll() {
    unstopped.clear();
    ++stop_alls;
}

std::optional<QString> MemoryStores::read(const QString& store, const QString& key) {
    return lookUp(storage_.plain, pathOf(store, key));
}

void MemoryStores::write(const QString& store, const QString& key, const QString& value) {
    storage_.plain[pathOf(store, key)] = value;
}

void MemoryStores::remove(const QString& store, const QString& key) {
    storage_.plain.remove(pathOf(store, key));
}

Handle MemorySecrets::read(const QString& store, const QString& key,
                           std::function<void(std::optional<QString>)> done) {
    // The entry is looked up at the call, not when `done` runs, so a write in between does not
    // show.
    return scheduler_.after(0s, [found = lookUp(storage_.secret, pathOf(store, key)),
                                 done = std::move(done)] { done(found); });
}

void MemorySecrets::write(const QString& store, const QString& key, const QString& value) {
    // Without a keyring a write is dropped silently, while reads and removals still go to the map.
    if (storage_.has_keyring)
        storage_.secret[pathOf(store, key)] = value;
}

void MemorySecrets::remove(const QString& store, const QString& key) {
    storage_.secret.remove(pathOf(store, key));
}

} // namespace tozaro::test
