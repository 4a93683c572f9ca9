#include "platform/system/mixer_speaker.h"

#include <QFile>
#include <QLoggingCategory>
#include <QtEndian>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace tozaro {
namespace {

Q_LOGGING_CATEGORY(sound_log, "tozaro.sound")

constexpr int sample_rate = 32000; // as tools/make_sounds.py writes them
constexpr int buffer_samples = 1024;
constexpr int channel_count = 32;

QByteArray oggFile(const Sound& sound) {
    QFile file(":/Tozaro/sounds/" + sound.asset + ".ogg");
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(sound_log) << "No such sound:" << sound.asset;
        return {};
    }
    return file.readAll();
}

/// Each page of an Ogg file tells how many samples have gone by at its end.
qint64 sampleCount(const QByteArray& ogg) {
    constexpr qsizetype count_offset = 6;
    const qsizetype last_page = ogg.lastIndexOf("OggS");
    if (last_page < 0)
        return 0;
    return qFromLittleEndian<qint64>(ogg.constData() + last_page + count_offset);
}

bool openDevice() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 1, buffer_samples, nullptr, 0) == 0;
}

} // namespace

/// The device and the sounds decoded for it. With no device it does nothing.
class MixerSpeaker::Mixer {
public:
    Mixer() : open_(openDevice()) {
        if (open_)
            Mix_AllocateChannels(channel_count);
        else
            qCInfo(sound_log) << "Running without sound:" << SDL_GetError();
    }

    ~Mixer() {
        for (const auto& [asset, chunk] : chunks_)
            Mix_FreeChunk(chunk);
        if (open_)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    void play(const Sound& sound, int loops, int playback) {
        if (!open_)
            return;
        const int repeats = std::max(loops, 1) - 1;
        const int channel = Mix_PlayChannel(-1, decoded(sound), repeats);
        if (channel >= 0)
            Mix_GroupChannel(channel, playback); // the tag lasts until the channel is used again
    }

    void stop(int playback) const {
        if (open_)
            Mix_HaltGroup(playback);
    }

    void stopAll() const {
        if (open_)
            Mix_HaltChannel(-1);
    }

private:
    Mix_Chunk* decoded(const Sound& sound) {
        Mix_Chunk*& chunk = chunks_[sound.asset];
        if (chunk == nullptr) {
            const QByteArray ogg = oggFile(sound);
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), 1);
        }
        return chunk;
    }

    bool open_;
    std::map<QString, Mix_Chunk*> chunks_;
};

MixerSpeaker::MixerSpeaker() {
    worker_.setMaxThreadCount(1); // keeps the calls in order
    worker_.setExpiryTimeout(-1);
}

MixerSpeaker::~MixerSpeaker() {
    worker_.start([this] { mixer_.reset(); });
    worker_.waitForDone();
}

int MixerSpeaker::play(const Sound& sound, int loops) {
    const int playback = ++last_playback_;
    withMixer([sound, loops, playback](Mixer& mixer) { mixer.play(sound, loops, playback); });
    return playback;
}

void MixerSpeaker::stop(int playback) {
    withMixer([playback](Mixer& mixer) { mixer.stop(playback); });
}

void MixerSpeaker::stopAll() {
    withMixer(&Mixer::stopAll);
}

Duration MixerSpeaker::length(const Sound& sound) {
    return Duration(1s) * sampleCount(oggFile(sound)) / sample_rate;
}

void MixerSpeaker::withMixer(std::function<void(Mixer&)> work) {
    worker_.start([this, work = std::move(work)] {
        if (!mixer_)
            mixer_ = std::make_unique<Mixer>();
        work(*mixer_);
    });
}

} // namespace tozaro
