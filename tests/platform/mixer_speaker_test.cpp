/*
 * Plays sounds through SDL's disk driver and judges the speaker by the raw samples in the
 * resulting file, measuring where the first and last non-zero bytes lie. The mixer writes in the
 * background, so the tests poll the file until enough sound or a stretch of silence has appeared.
 * The last test instead decodes each bundled asset with SDL_mixer and compares its length with the
 * one the speaker states.
 */
#include "platform/system/mixer_speaker.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tozaro {
namespace {

// One channel of 16-bit samples at 32000 a second, so 80000 bytes are 1250 ms.
constexpr qsizetype bytes_per_second = qsizetype{2} * 32000;
const Sound click{"clicksnd"};
const Sound wheel{"card_wheel_sound"};

/// What the speaker plays is written to a file, faster than it would sound.
class MixerSpeakerTest : public testing::Test {
protected:
    MixerSpeakerTest() {
        // Members are built before this body runs, so these settings count only for a device
        // opened after the speaker's construction.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", folder.filePath("output").toUtf8());
        qputenv("SDL_DISKAUDIODELAY", "2");
    }

    [[nodiscard]] QByteArray output() const {
        QFile file(folder.filePath("output"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// From the first sound to the last.
    [[nodiscard]] double secondsHeard() const {
        const QByteArray all = output();
        const auto sounds = [](char byte) { return byte != 0; };
        const auto first = std::find_if(all.begin(), all.end(), sounds);
        // `base()` of the reverse iterator is one past the last non-zero byte. If there is no such
        // byte, `first` is the end and `last` the beginning, and the result is 0.
        const auto last = std::find_if(all.rbegin(), all.rend(), sounds).base();
        return first < last ? static_cast<double>(last - first) / bytes_per_second : 0;
    }

    [[nodiscard]] bool soundsFor(double seconds) const {
        return QTest::qWaitFor([&] { return secondsHeard() > seconds; }, 30'000);
    }

    [[nodiscard]] bool fallsSilent() const {
        const QByteArray silence(bytes_per_second, 0);
        // Sound has to come first, or silence written before it would pass for the end.
        return soundsFor(0) && QTest::qWaitFor([&] { return output().endsWith(silence); }, 30'000);
    }

    QTemporaryDir folder;
    MixerSpeaker speaker;
};

TEST_F(MixerSpeakerTest, PlaysASoundAsManyTimesAsAsked) {
    speaker.play(wheel, 5);
    ASSERT_TRUE(fallsSilent());
    EXPECT_NEAR(secondsHeard(), 5 * 1.25, 0.05);
}

TEST_F(MixerSpeakerTest, StopsOnlyThePlaybackNamed) {
    const int over = speaker.play(click, 1);
    ASSERT_TRUE(fallsSilent());
    const int endless = speaker.play(wheel, 100'000); // takes the channel that the click had
    speaker.stop(over);
    // The target is three seconds beyond all that is written so far, reached only if stopping the
    // finished click left the wheel playing.
    ASSERT_TRUE(soundsFor(static_cast<double>(output().size()) / bytes_per_second + 3));
    speaker.stop(endless);
    EXPECT_TRUE(fallsSilent());
}

TEST_F(MixerSpeakerTest, StopsEverything) {
    speaker.play(wheel, 100'000);
    speaker.play(click, 100'000);
    ASSERT_TRUE(soundsFor(0));
    speaker.stopAll();
    EXPECT_TRUE(fallsSilent());
}

TEST_F(MixerSpeakerTest, PassesOverASoundThatIsMissing) {
    const Sound missing{"no_such_voice"};
    speaker.stop(speaker.play(missing, 1));
    EXPECT_EQ(speaker.length(missing), 0s);
    speaker.play(wheel, 1);
    ASSERT_TRUE(fallsSilent());
    EXPECT_NEAR(secondsHeard(), 1.25, 0.05);
}

TEST_F(MixerSpeakerTest, RunsOnWithoutADevice) {
    qputenv("SDL_AUDIODRIVER", "none");
    {
        MixerSpeaker silent;
        silent.stop(silent.play(wheel, 5));
        silent.stopAll();
        EXPECT_EQ(silent.length(wheel), 1250ms);
    }
    EXPECT_TRUE(output().isEmpty());
}

TEST_F(MixerSpeakerTest, EveryAssetDecodesToItsStatedLength) {
    // Mix_LoadWAV_RW converts to the format of the open device, so this has to match
    // `bytes_per_second`.
    ASSERT_EQ(Mix_OpenAudioDevice(32000, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0);
    const QFileInfoList assets = QDir(":/Tozaro/sounds").entryInfoList();
    EXPECT_FALSE(assets.isEmpty());
    for (const QFileInfo& asset : assets) {
        SCOPED_TRACE(asset.fileName().toStdString());
        QFile file(asset.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray ogg = file.readAll();
        Mix_Chunk* const chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), 1);
        ASSERT_NE(chunk, nullptr);
        // Without the wider type the product would wrap from 4294968 bytes on, about 67 s of
        // sound. Both sides drop fractions of a millisecond.
        EXPECT_EQ(speaker.length({asset.baseName()}) / 1ms,
                  static_cast<long long>(chunk->alen) * 1000 / bytes_per_second);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

} // namespace
} // namespace tozaro
