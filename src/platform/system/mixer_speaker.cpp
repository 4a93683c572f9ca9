#include "platform/system/mixer_speaker.h"

#include <QFile>
#include <QLibrary>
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

/// SDL_mixer, and SDL under it, loaded at the first sound. Linked into the program, they and the
/// libraries that they bring along cost every start some 8 ms before the first frame.
class Library {
public:
    Library() {
        if (!library_.load())
            error_ = library_.errorString();
    }

    /// Empty if all went well.
    [[nodiscard]] QString error() const { return error_; }

    /// Null, and an error, if it is missing.
    template <typename Function>
    Function* find(const char* name) {
        auto* function = reinterpret_cast<Function*>(library_.resolve(name));
        if (function == nullptr && error_.isEmpty())
            error_ = library_.errorString();
        return function;
    }

private:
    QLibrary library_{"SDL2_mixer-2.0", 0};
    QString error_;
};

// A member of the name and type of a function of the library. The argument is a name, which
// brackets would spoil.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TOZARO_LOADED(function)                                                                    \
    decltype(::function)* function = library.find<decltype(::function)>(#function)
// NOLINTEND(bugprone-macro-parentheses)

/// The calls that the speaker makes, under their own names.
struct Calls {
    Library library;
    TOZARO_LOADED(SDL_SetHint);
    TOZARO_LOADED(SDL_InitSubSystem);
    TOZARO_LOADED(SDL_GetError);
    TOZARO_LOADED(SDL_RWFromConstMem);
    TOZARO_LOADED(SDL_Quit);
    TOZARO_LOADED(Mix_OpenAudioDevice);
    TOZARO_LOADED(Mix_AllocateChannels);
    TOZARO_LOADED(Mix_LoadWAV_RW);
    TOZARO_LOADED(Mix_PlayChannel);
    TOZARO_LOADED(Mix_GroupChannel);
    TOZARO_LOADED(Mix_HaltGroup);
    TOZARO_LOADED(Mix_HaltChannel);
    TOZARO_LOADED(Mix_FreeChunk);
    TOZARO_LOADED(Mix_CloseAudio);
    TOZARO_LOADED(Mix_Quit);
};

#undef TOZARO_LOADED

} // namespace

/// The device and the sounds decoded for it. With no device, or no SDL, it does nothing.
class MixerSpeaker::Mixer {
public:
    Mixer() : open_(sdl_.library.error().isEmpty() && openDevice()) {
        if (open_)
            sdl_.Mix_AllocateChannels(channel_count);
        else if (!sdl_.library.error().isEmpty())
            qCInfo(sound_log) << "Running without sound:" << sdl_.library.error();
        else
            qCInfo(sound_log) << "Running without sound:" << sdl_.SDL_GetError();
    }

    ~Mixer() {
        if (!sdl_.library.error().isEmpty())
            return;
        for (const auto& [asset, chunk] : chunks_)
            sdl_.Mix_FreeChunk(chunk);
        if (open_)
            sdl_.Mix_CloseAudio();
        sdl_.Mix_Quit();
        sdl_.SDL_Quit();
    }

    void play(const Sound& sound, int loops, int playback) {
        if (!open_)
            return;
        const int repeats = std::max(loops, 1) - 1;
        const int channel = sdl_.Mix_PlayChannel(-1, decoded(sound), repeats);
        // The tag lasts until the channel is used again.
        if (channel >= 0)
            sdl_.Mix_GroupChannel(channel, playback);
    }

    void stop(int playback) const {
        if (open_)
            sdl_.Mix_HaltGroup(playback);
    }

    void stopAll() const {
        if (open_)
            sdl_.Mix_HaltChannel(-1);
    }

private:
    bool openDevice() {
        sdl_.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl_.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        return sdl_.Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 1, buffer_samples, nullptr, 0) ==
               0;
    }

    Mix_Chunk* decoded(const Sound& sound) {
        Mix_Chunk*& chunk = chunks_[sound.asset];
        if (chunk == nullptr) {
            const QByteArray ogg = oggFile(sound);
            chunk = sdl_.Mix_LoadWAV_RW(
                sdl_.SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), 1);
        }
        return chunk;
    }

    Calls sdl_;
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
