#pragma once

#include "platform/scheduler.h"

#include <QString>

namespace tozaro {

/// A sound of assets/sounds, by its file name less the ending.
struct Sound {
    QString asset;
};

/// The sound device.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Plays the sound `loops` times in a row. The number that comes back is never given out
    /// again, so stopping a playback that is over does nothing.
    virtual int play(const Sound& sound, int loops) = 0;
    virtual void stop(int playback) = 0;
    virtual void stopAll() = 0;
    /// Known also when there is no device to play on.
    virtual Duration length(const Sound& sound) = 0;
};

/// Plays sounds, and times their ends on the scheduler so that they come with or without a device.
class Sounds {
public:
    Sounds(Speaker& speaker, Scheduler& scheduler) : speaker_(speaker), scheduler_(scheduler) {}

    void play(const Sound& sound, int loops = 1) { speaker_.play(sound, loops); }
    /// Stops whatever else is playing first.
    void playAlone(const Sound& sound) {
        stopAll();
        play(sound);
    }
    /// Plays on a channel that the handle stops. `ended` runs after the sound's length.
    Handle playChannel(const Sound& sound, int loops = 1, Task ended = nullptr);
    void stopAll() { speaker_.stopAll(); }

private:
    Speaker& speaker_;
    Scheduler& scheduler_;
};

} // namespace tozaro
