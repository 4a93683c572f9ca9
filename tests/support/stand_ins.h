#pragma once

#include "platform/platform.h"

#include <QMap>
#include <QStringList>

#include <set>

namespace tozaro::test {

/// Notes what is played. A sound that the assets do not hold fails the test.
class RecordingSpeaker : public Speaker {
public:
    static constexpr Duration sound_length = 2s;

    int play(const Sound& sound, int loops) override;
    void stop(int playback) override { unstopped.erase(playback); }
    void stopAll() override;
    Duration length(const Sound& sound) override;

    [[nodiscard]] int count(const QString& asset) const {
        return static_cast<int>(played.count(asset));
    }

    /// Asset names, oldest first. A test may clear it.
    QStringList played;
    QMap<QString, int> last_loops;
    /// The playbacks that nobody has stopped.
    std::set<int> unstopped;
    int stop_alls = 0;
    /// These behave as a missing or damaged file does: nothing is heard, and for no time.
    QStringList unplayable;

private:
    int playbacks_ = 0;
};

/// What outlives a run of the terminal, by "store/key".
struct Storage {
    QMap<QString, QString> plain;
    QMap<QString, QString> secret;
    bool has_keyring = true;
};

class MemoryStores : public Stores {
public:
    explicit MemoryStores(Storage& storage) : storage_(storage) {}

    std::optional<QString> read(const QString& store, const QString& key) override;
    void write(const QString& store, const QString& key, const QString& value) override;
    void remove(const QString& store, const QString& key) override;

private:
    Storage& storage_;
};

class MemorySecrets : public Secrets {
public:
    MemorySecrets(Storage& storage, Scheduler& scheduler)
        : storage_(storage), scheduler_(scheduler) {}

    Handle read(const QString& store, const QString& key,
                std::function<void(std::optional<QString>)> done) override;
    void write(const QString& store, const QString& key, const QString& value) override;
    void remove(const QString& store, const QString& key) override;

private:
    Storage& storage_;
    Scheduler& scheduler_;
};

class RecordingDevice : public Device {
public:
    void showFullScreen() override { full_screen = true; }
    void keepAwake() override { awake = true; }
    void openInBrowser(const QString& address) override { opened += address; }
    void exit() override { exited = true; }
    Handle whenAskedToEnd(Task asked) override {
        asked_to_end_ = std::move(asked);
        return Handle([this] { asked_to_end_ = nullptr; });
    }

    /// What the window system's close or a signal to terminate does.
    void askToEnd() {
        if (asked_to_end_)
            asked_to_end_();
        else
            exit();
    }

    bool full_screen = false;
    bool awake = false;
    bool exited = false;
    QStringList opened;

private:
    Task asked_to_end_;
};

} // namespace tozaro::test
