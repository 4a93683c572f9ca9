#pragma once

#include "platform/sound.h"

#include <QThreadPool>

#include <memory>

namespace tozaro {

/// Sound through SDL2_mixer. The device is opened for the first sound and a sound is decoded for
/// its first play, both on a thread of the speaker's own, so neither holds up a frame.
class MixerSpeaker : public Speaker {
public:
    MixerSpeaker();
    ~MixerSpeaker() override;

    int play(const Sound& sound, int loops) override;
    void stop(int playback) override;
    void stopAll() override;
    Duration length(const Sound& sound) override;

private:
    class Mixer;

    void withMixer(std::function<void(Mixer&)> work);

    int last_playback_ = 0;
    std::unique_ptr<Mixer> mixer_; ///< touched only on the worker
    QThreadPool worker_;
};

} // namespace tozaro
