#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>

#include <unistd.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_audio.h>

#include "CaptureStream.h"
#include "Sample.h"
#include "Stream.h"

namespace {

constexpr int toneRate = 44100;
constexpr double toneAmplitude = 0.25;

void writeLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Half a second of a 440 Hz sine as a mono 16-bit PCM WAV file.
void writeTone(const std::filesystem::path& path) {
    const std::uint32_t frames = toneRate / 2;
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream file(path, std::ios::binary);
    file << "RIFF";
    writeLittleEndian(file, 36 + dataBytes, 4);
    file << "WAVEfmt ";
    writeLittleEndian(file, 16, 4);           // format chunk size
    writeLittleEndian(file, 1, 2);            // PCM
    writeLittleEndian(file, 1, 2);            // mono
    writeLittleEndian(file, toneRate, 4);     // frames per second
    writeLittleEndian(file, toneRate * 2, 4); // bytes per second
    writeLittleEndian(file, 2, 2);            // bytes per frame
    writeLittleEndian(file, 16, 2);           // bits per sample
    file << "data";
    writeLittleEndian(file, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double value = toneAmplitude * std::sin(2 * M_PI * 440 * i / toneRate);
        writeLittleEndian(file, static_cast<std::uint16_t>(std::lround(value * 32767)), 2);
    }
}

// The loudest output of a mixer, taken from its post-processing hook on the audio thread.
class MixerPeak {
public:
    explicit MixerPeak(ALLEGRO_MIXER* mixer) : mixer(mixer) {
        al_set_mixer_postprocess_callback(mixer, &MixerPeak::listen, this);
    }
    MixerPeak(const MixerPeak&) = delete;
    MixerPeak& operator=(const MixerPeak&) = delete;
    ~MixerPeak() { al_set_mixer_postprocess_callback(mixer, nullptr, nullptr); }

    // The peak of what the mixer puts out while `play` starts sounds, over the next 150 ms of
    // mixed output, before they are stopped. The span is counted in frames, not waited for,
    // so that a busy machine cannot cut it short.
    template <typename Play> float during(Play play) {
        const unsigned int wanted = al_get_mixer_frequency(mixer) * 150 / 1000;
        reset();
        play();
        std::unique_lock<std::mutex> lock(guard);
        if (!mixing.wait_for(lock, std::chrono::seconds(10), [&] { return mixed >= wanted; }))
            ADD_FAILURE() << "expected the mixer to put out " << wanted
                          << " frames within 10 s; it put out " << mixed;
        lock.unlock();
        al_stop_samples();
        lock.lock();
        return peak;
    }

    // Whether the mixer puts out a value above `level` within 10 s of `play` starting sounds.
    // A stream reads its first fragments only once it plays, on a thread of its own, which a
    // busy machine may hold back for longer than any fixed span.
    template <typename Play> bool reaches(float level, Play play) {
        reset();
        play();
        std::unique_lock<std::mutex> lock(guard);
        return mixing.wait_for(lock, std::chrono::seconds(10), [&] { return peak > level; });
    }

private:
    static void listen(void* buffer, unsigned int frames, void* self) {
        auto* tap = static_cast<MixerPeak*>(self);
        const float* values = static_cast<const float*>(buffer);
        const unsigned int count = frames * al_get_channel_count(al_get_mixer_channels(tap->mixer));
        {
            const std::lock_guard<std::mutex> lock(tap->guard);
            for (unsigned int i = 0; i < count; ++i)
                tap->peak = std::max(tap->peak, std::abs(values[i]));
            tap->mixed += frames;
        }
        tap->mixing.notify_all();
    }

    void reset() {
        const std::lock_guard<std::mutex> lock(guard);
        peak = 0;
        mixed = 0;
    }

    ALLEGRO_MIXER* mixer;           // the tapped mixer; not owned
    std::mutex guard;               // peak and mixed are written on the audio thread
    std::condition_variable mixing; // told each time the mixer puts out frames
    float peak{0};                  // the loudest value since the last reset
    unsigned int mixed{0};          // frames put out since the last reset
};

// Each test runs in a child process of its own on a freshly installed audio system: no voices
// reserved, no default mixer. Stopping Allegro's OpenAL voice can miss the wakeup from its mixing
// thread and then waits forever, and uninstalling audio stops it; so the child never uninstalls
// audio and leaves by std::_Exit, which runs no exit handler, Allegro's included.
class SoundTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string name = "tone-" + std::to_string(getpid()) + ".wav";
        tonePath = (std::filesystem::temp_directory_path() / name).string();
        writeTone(tonePath);
        // There is no sound card: OpenAL Soft's null device consumes audio in real time instead.
        setenv("ALSOFT_DRIVERS", "null", 0);
        al_set_config_value(al_get_system_config(), "audio", "driver", "openal");
    }

    static void TearDownTestSuite() { std::filesystem::remove(tonePath); }

    // Runs `test` with audio installed and the tone loaded, in a child process.
    template <typename Test> void withAudio(Test test) {
        EXPECT_EXIT(runInChild(test), testing::ExitedWithCode(0), "");
    }

    // The child's own test report is silenced, so it writes each failure on standard error,
    // which the parent shows, and exits with status 1 after any.
    template <typename Test> [[noreturn]] void runInChild(Test test) {
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
            installAudio();
            if (results.size() == 0)
                test();
        }
        for (int i = 0; i < results.size(); ++i)
            std::cerr << results.GetTestPartResult(i) << '\n';
        std::_Exit(results.size() == 0 ? 0 : 1);
    }

    void installAudio() {
        ASSERT_TRUE(al_install_audio());
        ASSERT_TRUE(al_init_acodec_addon());
        tone = al_load_sample(tonePath.c_str());
        ASSERT_NE(tone, nullptr);
    }

    // How many sounds could start now: plays the tone until a request finds no free voice.
    int freeVoices() {
        int started = 0;
        while (started < 8 &&
               al_play_sample(tone, 1.0f, 0.0f, 1.0f, ALLEGRO_PLAYMODE_ONCE, nullptr))
            ++started;
        al_stop_samples();
        return started;
    }

    inline static std::string tonePath; // the test's own WAV file
    ALLEGRO_SAMPLE* tone{nullptr};      // the same sound, loaded by the test
};

TEST_F(SoundTest, EachConstructionReservesAVoicePerLiveSample) {
    withAudio([&] {
        auto first = std::make_unique<Sample>(tonePath);
        EXPECT_EQ(freeVoices(), 1);
        auto second = std::make_unique<Sample>(tonePath);
        EXPECT_EQ(freeVoices(), 2);
        first.reset();
        EXPECT_EQ(freeVoices(), 2) << "destruction leaves the reservation as it was";
        auto third = std::make_unique<Sample>(tonePath);
        EXPECT_EQ(freeVoices(), 2) << "two live samples after the destruction";
        second.reset();
        third.reset();
        Sample last(tonePath);
        EXPECT_EQ(freeVoices(), 1) << "the reservation shrinks to the one live sample";
    });
}

TEST_F(SoundTest, PlaysTakeVoicesAtTheirGain) {
    withAudio([&] {
        Sample sound(tonePath);
        sound.play_sample();
        EXPECT_EQ(freeVoices(), 0) << "the only reserved voice is busy";

        MixerPeak mixer(al_get_default_mixer());
        const float unit = mixer.during(
            [&] { al_play_sample(tone, 1.0f, 0.0f, 1.0f, ALLEGRO_PLAYMODE_ONCE, nullptr); });
        ASSERT_GT(unit, 0.1f);
        EXPECT_NEAR(mixer.during([&] { sound.play_sample(); }), unit, 0.01f);
        EXPECT_NEAR(mixer.during([&] { sound.play_sample(3); }), unit, 0.01f)
            << "the gain is ignored";
        EXPECT_NEAR(mixer.during([&] { sound.play_sample(2, 1); }), 2 * unit, 0.02f);
    });
}

TEST_F(SoundTest, FailedLoadsAreHarmless) {
    withAudio([&] {
        const std::string missing =
            (std::filesystem::temp_directory_path() / "no-such-sound.wav").string();
        {
            CaptureStream err(std::cerr);
            Sample sound(missing);
            Stream stream(missing);
            sound.play_sample();
            sound.play_sample(3);
            sound.play_sample(2, 1);
            stream.play_stream();
            EXPECT_EQ(freeVoices(), 1) << "the voice is reserved and stays free";
            EXPECT_EQ(err.str(), "painting-game: could not load sound " + missing + "\n" +
                                     "painting-game: could not open sound stream " + missing +
                                     "\n");
        }
        Sample next(tonePath);
        EXPECT_EQ(freeVoices(), 1) << "the failed sample no longer counts";
    });
}

TEST_F(SoundTest, StreamPlaysOnTheDefaultMixer) {
    withAudio([&] {
        Sample sound(tonePath);
        MixerPeak mixer(al_get_default_mixer());
        Stream stream(tonePath);
        EXPECT_EQ(mixer.during([] {}), 0.0f) << "silent until played";
        EXPECT_TRUE(mixer.reaches(0.1f, [&] { stream.play_stream(); }))
            << "the tone reaches the mixer once played";
    });
}

TEST_F(SoundTest, StreamWithoutDefaultMixerStaysSilent) {
    withAudio([&] {
        ASSERT_EQ(al_get_default_mixer(), nullptr);
        Stream stream(tonePath);
        CaptureStream err(std::cerr);
        stream.play_stream();
        EXPECT_EQ(err.str(), "painting-game: no default mixer to play a sound stream on\n");
    });
}

} // namespace
