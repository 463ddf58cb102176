/*
 * Plays small generated sound files through clips, sources and the output without needing a sound
 * card. Each test opens the output first, because that decides what a clip holds: with a fallback
 * driver that does not exist the output is silent and a clip has no mixer chunk, while with the
 * default fallback SDL's dummy driver mixes real samples. The test then writes files below the
 * engine's content folder, loads them as clips and hands them to sources, built in code or from a
 * scene tree. The output and the driver variable belong to the whole process, so the fixture
 * closes the one and restores the other around each test.
 */
#include "engine/EngineFixture.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"

#include <SDL_mixer.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::AudioDevice;
using engine::AudioOutput;
using engine::AudioSource;

// A mono 16-bit PCM WAV file of `frames` frames of a square wave.
void WriteWav(const std::filesystem::path& file, std::uint32_t rate, std::uint32_t frames) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Puts the lowest byte first, as WAV needs, whatever the machine's own byte order: 8000, which
    // is 0x1f40, goes out as 40 1f 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    // One channel of 16 bits takes two bytes a frame, so 800 frames give 1600 bytes.
    const std::uint32_t dataBytes = frames * 2;
    out << "RIFF";
    // This size counts what follows the field: 4 bytes for "WAVE", 24 for the format chunk with
    // its header and 8 for the data header make 36, then the samples.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    // The length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    // Bytes per second, followed by bytes per frame and bits per sample. The three must agree with
    // the mono 16-bit samples written below.
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Twenty frames high, then twenty low. As a signed sample 0xf000 is -4096, the mirror of
        // 0x1000. The resampling test works out the same wave again, so the two must change
        // together.
        u16((i / 20) % 2 == 0 ? 0x1000 : 0xf000);
    }
}

// A stand-in Ogg Vorbis file: the identification header on the first page and a last
// page whose sample position ends the stream; no sound data, which the silent output
// never decodes.
void WriteOgg(const std::filesystem::path& file, std::uint32_t rate, std::uint64_t samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Takes 64 bits because the sample position is written in 8 bytes, which shifts the value by
    // up to 56 bits.
    const auto bytes = [&](std::uint64_t v, int count) {
        for (int i = 0; i < count; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
        }
    };
    // The packet's length goes into a single byte, and 255 there would mean that the packet
    // continues, so a packet must stay shorter than that. Those below have 31 and 40 bytes.
    const auto page = [&](std::uint64_t granule, const std::string& packet) {
        out << "OggS";
        bytes(0, 1);       // version
        bytes(0, 1);       // flags
        bytes(granule, 8); // sample position at the page's end
        bytes(1, 4);       // stream
        bytes(0, 4);       // page number
        bytes(0, 4);       // checksum
        bytes(1, 1);       // one segment
        bytes(packet.size(), 1);
        out << packet;
    };
    // The packet type and name, a version of four zero bytes and one channel; the sample rate
    // follows, lowest byte first.
    std::string identification = std::string("\x01vorbis", 7) + std::string(4, '\0') + '\x01';
    for (int i = 0; i < 4; ++i) {
        identification += static_cast<char>((rate >> (8 * i)) & 0xff);
    }
    identification += std::string(15, '\0');
    page(0, identification);
    // A page halfway makes the reader go on to the last one: for 4851 samples this says 2425, so
    // stopping here would give about half the length.
    page(samples / 2, std::string(40, 'x'));
    page(samples, std::string(40, 'x'));
}

// Runs each test with the output closed and SDL_AUDIODRIVER naming no real driver, so
// the system's own device never opens.
class AudioTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base class goes first, since Engine() is used further down.
        EngineTest::SetUp();
        AudioDevice::Close();
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
            // Copied into a string, because the setenv below may invalidate the pointer that
            // getenv gave.
            m_savedDriver = driver;
        }
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        m_content = Engine().GetResources().Root();
    }
    void TearDown() override {
        AudioDevice::Close();
        // An empty optional means the variable was not set before. It is then removed, as setting
        // it to an empty text would not be the same state.
        if (m_savedDriver) {
            setenv("SDL_AUDIODRIVER", m_savedDriver->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        EngineTest::TearDown();
    }

    // The component belongs to the new object in the test's world, so the pointer returned is for
    // use only and must not be deleted.
    AudioSource* AddSource(const std::string& name, std::shared_ptr<engine::AudioClip> clip, bool loop) {
        auto* source = World().CreateGameObject(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        return source;
    }

    // Plays, pauses, resumes and stops `source`, checking what it reports at each step.
    static void ExpectControls(AudioSource& source) {
        struct Case {
            std::string Label;
            void (AudioSource::*Call)();
            bool Playing;
            bool Paused;
        };
        // The rows form one sequence: each starts from the state the row before left, so their
        // order matters. Pausing twice stays paused, and resuming after a stop starts nothing. The
        // source ends up stopped, ready for the caller to play it again.
        const std::vector<Case> cases = {
            {"play", &AudioSource::Play, true, false},
            {"pause", &AudioSource::Pause, false, true},
            {"pause again", &AudioSource::Pause, false, true},
            {"resume", &AudioSource::UnPause, true, false},
            {"play again", &AudioSource::Play, true, false},
            {"stop", &AudioSource::Stop, false, false},
            {"resume a stopped one", &AudioSource::UnPause, false, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Label);
            (source.*c.Call)();
            EXPECT_EQ(source.IsPlaying(), c.Playing);
            EXPECT_EQ(source.IsPaused(), c.Paused);
        }
    }

    std::filesystem::path m_content;

private:
    std::optional<std::string> m_savedDriver;
};

TEST_F(AudioTest, WithoutAnyDriverItRunsSilentAndSourcesKeepTheirState) {
    EXPECT_EQ(AudioDevice::Open("no-such-fallback"), AudioOutput::Silent);
    EXPECT_TRUE(engine::Log::Contains("running silent"));
    EXPECT_FALSE(AudioDevice::IsMixing());
    WriteWav(m_content / "Audio" / "coin.wav", 8000, 800);
    const std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load("coin");
    ASSERT_NE(clip, nullptr);
    // Without a mixer there are no samples to hold, yet the clip is valid and its sources keep
    // their state.
    EXPECT_EQ(clip->Chunk(), nullptr);
    AudioSource* source = AddSource("Coin", clip, false);
    ExpectControls(*source);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying()) << "disabling stops the sound";
}

struct SilentCase {
    const char* Name;
    const char* File;
    bool Loop;
    int PausedFrames;     // paused for this many frames after the third
    int LastPlayingFrame; // of the 60 after Play; -1: plays throughout
};

// Clips of 0.11 s: a frame is 1/60 s, so a sound that does not loop plays through frame 6.
TEST_F(AudioTest, OnTheSilentOutputASoundEndsWhenItsLengthHasPassed) {
    const SilentCase cases[] = {
        {"wav once", "blip.wav", false, 0, 6},
        {"ogg once", "blip.ogg", false, 0, 6},
        {"wav looped", "blip.wav", true, 0, -1},
        {"paused time does not count", "blip.wav", false, 20, 26},
    };
    ASSERT_EQ(AudioDevice::Open("no-such-fallback"), AudioOutput::Silent);
    // 880 frames at 8000 a second and 4851 samples at 44100 both last exactly 0.11 s, so the two
    // formats share their expected frames.
    WriteWav(m_content / "Audio" / "blip.wav", 8000, 880);
    WriteOgg(m_content / "Audio" / "blip.ogg", 44100, 4851);
    for (const SilentCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::shared_ptr<engine::AudioClip> clip =
            engine::AudioClip::LoadFile(m_content / "Audio" / c.File, c.File);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), 0.11f, 1e-4f);
        AudioSource* source = AddSource(c.Name, clip, c.Loop);
        source->Play();
        // Here -1 means that the sound was not seen playing at all, which fails each case; in the
        // table it means playing to the end and is turned into 60 below.
        int lastPlaying = -1;
        for (int frame = 1; frame <= 60; ++frame) {
            Step();
            if (frame == 3 && c.PausedFrames > 0) {
                source->Pause();
            }
            // With 20 paused frames the sound stops counting after frame 3 and resumes after frame
            // 23. Frames 24 to 26 bring it to 6/60 = 0.1 s, still short of 0.11 s, and the next
            // one ends it, hence 26.
            if (frame == 3 + c.PausedFrames && c.PausedFrames > 0) {
                source->UnPause();
            }
            if (source->IsPlaying()) {
                lastPlaying = frame;
            }
        }
        EXPECT_EQ(lastPlaying, c.LastPlayingFrame < 0 ? 60 : c.LastPlayingFrame);
    }
}

TEST_F(AudioTest, WithoutADeviceTheDummyDriverPlaysWavClips) {
    EXPECT_EQ(AudioDevice::Open(), AudioOutput::Dummy);
    EXPECT_TRUE(engine::Log::Contains("playing through the 'dummy' driver"));
    // The division is between integers: 5512 frames, a hair under a quarter of a second, which the
    // tolerance below allows for.
    WriteWav(m_content / "Audio" / "jump.wav", 22050, 22050 / 4);
    const std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load("jump");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->Chunk(), nullptr);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    EXPECT_EQ(engine::AudioClip::Load("missing"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("audio clip 'missing' not found"));

    // Looped so that a clip of a quarter second cannot run out while the controls are being
    // checked.
    AudioSource* music = AddSource("Music", clip, true);
    ExpectControls(*music);
    // Two sources play at once on their own channels; stopping one leaves the other.
    AudioSource* jingle = AddSource("Jingle", clip, true);
    music->Play();
    jingle->Play();
    music->SetVolume(2.0f);
    // A volume above 1 is cut down to 1.
    EXPECT_EQ(music->Volume(), 1.0f);
    jingle->Stop();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(jingle->IsPlaying());
    // Closed while `music` still plays, so the source must take its answer from the output and not
    // from a flag of its own.
    AudioDevice::Close();
    EXPECT_FALSE(music->IsPlaying()) << "a closed output plays nothing";
}

struct RateCase {
    std::uint32_t Rate;
    bool Resampled;
};

// A clip at the output's rate reaches the mixer sample for sample (the mono square wave on
// both channels); one at another rate is resampled, says so and still lasts as long.
TEST_F(AudioTest, ClipsAtTheOutputRateLoadAsTheyStandAndOthersAreResampled) {
    // The first rate is taken from the device's constant, so this case stays the one without
    // resampling if the constant changes.
    const RateCase cases[] = {{AudioDevice::Frequency, false}, {22050, true}, {8000, true}};
    ASSERT_EQ(AudioDevice::Open(), AudioOutput::Dummy);
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.Rate);
        // Without this the message from one resampled rate would still be found while the next is
        // checked.
        engine::Log::Clear();
        const std::string id = "tone" + std::to_string(c.Rate);
        WriteWav(m_content / "Audio" / (id + ".wav"), c.Rate, c.Rate / 4);
        const std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(id);
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->Chunk(), nullptr);
        EXPECT_NEAR(clip->Length(), 0.25f, 0.001f);
        EXPECT_EQ(engine::Log::Contains("resampled as it loads"), c.Resampled);
        // Resampled values depend on the converter, so for these rates only the length and the
        // message are checked.
        if (c.Resampled) {
            continue;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(clip->Chunk()->abuf);
        // A quarter second of frames, two channels, two bytes a sample. The assertion stops the
        // test before the loop could read past the end of the chunk.
        ASSERT_EQ(clip->Chunk()->alen, c.Rate / 4 * 2 * sizeof(std::int16_t));
        for (std::uint32_t i = 0; i < c.Rate / 4; ++i) {
            const auto expected = static_cast<std::int16_t>((i / 20) % 2 == 0 ? 0x1000 : 0xf000);
            // Left and right samples alternate, so frame i lies at 2i and 2i + 1, and the mono
            // value must appear in both.
            ASSERT_EQ(samples[2 * i], expected) << "frame " << i;
            ASSERT_EQ(samples[2 * i + 1], expected) << "frame " << i;
        }
    }
}

struct SceneSourceCase {
    const char* Name;
    const char* Clip;
    bool PlayOnAwake;
    bool Playing;
    bool HasClip;
};

TEST_F(AudioTest, SceneSourcesFindTheirClipAndMayPlayAtOnce) {
    const SceneSourceCase cases[] = {
        {"plays on awake", "blip", true, true, true},
        {"waits to be played", "blip", false, false, true},
        {"missing clip", "nothing-here", true, false, false},
    };
    ASSERT_EQ(AudioDevice::Open("no-such-fallback"), AudioOutput::Silent);
    WriteWav(m_content / "Audio" / "blip.wav", 8000, 8000);
    // Must come before the trees are built, so that the type name "AudioSource" can be turned into
    // a component.
    engine::RegisterEngineComponents();
    for (const SceneSourceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const nlohmann::json tree = {
            {"Name", c.Name},
            {"Components", {{{"Type", "AudioSource"}, {"Clip", c.Clip}, {"PlayOnAwake", c.PlayOnAwake}}}}};
        engine::GameObject* object =
            engine::SceneBuilder::Instantiate(World(), tree, "content/Prefab/Sound.json");
        const auto* source = object->GetComponent<AudioSource>();
        // No frame has been stepped, so a source that plays on awake must have started while the
        // tree was being built.
        EXPECT_EQ(source->IsPlaying(), c.Playing);
        EXPECT_EQ(source->Clip() != nullptr, c.HasClip);
    }
    // A clip that is not found does not stop the object from being built: its source exists, has
    // no clip and stays quiet, and the log names the clip.
    EXPECT_TRUE(engine::Log::Contains("audio clip 'nothing-here' not found"));
}

} // namespace
