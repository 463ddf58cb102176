// The game's music and sounds on a silent output: the sources made at start-up, the
// settings' switches and the ad flag watched every frame, sound requests, the island
// ambience, the music change and the pause fades frame by frame, and the clip list
// refused when it is bad.
#include "services/AudioManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "frame/bus/NotificationUtil.h"
#include "run/state/RunStateManager.h"
#include "services/AdManager.h"
#include "support/Allocations.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::AudioSource;

// A mono 16-bit PCM WAV file of `seconds` of a square wave at 8 kHz.
void WriteWav(const std::filesystem::path& file, int seconds) {
    // The folder comes first because an output file stream creates the file but no missing folders
    // on the way to it.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes the low `count` bytes of a number, lowest byte first, which is the order WAV headers
    // and samples use. The rate 8000 is 0x1f40, so bytes(8000, 4) puts 0x40, 0x1f, 0 and 0.
    const auto bytes = [&](std::uint32_t v, int count) {
        for (int i = 0; i < count; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
        }
    };
    const std::uint32_t rate = 8000;
    const std::uint32_t frames = rate * static_cast<std::uint32_t>(seconds);
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of headers and two bytes a sample.
    // One second gives 36 + 16000 = 16036, and a size that disagrees with the data can make a
    // reader refuse or cut the file.
    bytes(36 + frames * 2, 4);
    out << "WAVEfmt ";
    bytes(16, 4);
    bytes(1, 2); // PCM
    bytes(1, 2); // mono
    bytes(rate, 4);
    // Bytes a second, 8000 * 2 = 16000. The next two fields are the bytes of one sample frame and
    // the bits of one sample, and all three must agree with the mono 16-bit format above.
    bytes(rate * 2, 4);
    bytes(2, 2);
    bytes(16, 2);
    out << "data";
    bytes(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The level flips every 20 samples, so a full wave takes 40 samples, or 200 Hz at this
        // rate. As signed 16-bit samples the two levels are 4096 and -4096.
        bytes((i / 20) % 2 == 0 ? 0x1000 : 0xf000, 2);
    }
}

// Builds a record with all five fields present. A test that needs a field left out has to write
// its record by hand, as the bad list test does for the loop flag.
nlohmann::json Clip(const char* id, const char* type, const char* clip, bool loop, float volume) {
    return {{"Id", id}, {"Type", type}, {"Clip", clip}, {"Loop", loop}, {"Volume", volume}};
}

// A small clip list: the two musics, the island ambience, two sounds and a voice.
nlohmann::json ClipList() {
    // The two musics share one file but differ in volume, 0.5 and 0.8, so the volume a fade
    // reaches shows which record it was taken from. Coin and UIButton likewise share a file at 0.4
    // and 0.6.
    nlohmann::json list = {
        Clip("GameEdu", "GameEdu", "Tune", true, 0.5f),
        Clip("GameMain", "GameMain", "Tune", true, 0.8f),
        Clip("UIButton", "UIButton", "Shot", false, 0.6f),
        Clip("Coin", "UIButton", "Shot", false, 0.4f),
        Clip("CharacterVoice", "CharacterVoice", "Shot", false, 1.0f),
    };
    // One ambience for each island, Environment0 to Environment7. The id is held in a string of
    // its own because Clip takes a plain pointer, which must stay good until the record has copied
    // the text.
    for (int island = 0; island < 8; ++island) {
        const std::string id = "Environment" + std::to_string(island);
        list.push_back(Clip(id.c_str(), "Environment", "Tune", true, 0.3f));
    }
    return list;
}

// Handed to the field reader as the place the fields came from. The bad list test looks for the
// scene's file name in the error message, so that part of the text matters.
const char* const SceneContext = "content/Scenes/AppLoaddingScene.json object 'AudioManager'";

// A headless game whose generated folder holds the test's clips, with its records loaded,
// on an output made silent for the test.
class AudioManagerTest : public ::testing::Test {
protected:
    // Any open device is closed before the driver variable changes, because SDL reads the variable
    // when its audio starts and an output already running would keep its driver.
    AudioManagerTest() : m_world({.Generated = TestWorld::Root::Scratch}) {
        engine::AudioDevice::Close();
        // The value is copied before setenv runs, since the pointer from getenv may no longer be
        // good once the variable is changed.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
            m_savedDriver = driver;
        }
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        engine::AudioDevice::Open("no-such-fallback");
        // The files must exist before a clip list is loaded, because a record whose clip is
        // missing is a content error. Tune is short and loops. Shot does not loop, so it lasts ten
        // seconds, or 600 frames at 1/60 s, well beyond the 120 frames that the longest test steps
        // after starting it.
        WriteWav(m_world.ScratchGenerated() / "Audio" / "Tune.wav", 1);
        WriteWav(m_world.ScratchGenerated() / "Audio" / "Shot.wav", 10);
        m_world.AttachGame();
        m_world.LoadRecords();
        // Both switches are set after the records are loaded, so each test begins with music and
        // sound on whatever the records say.
        Settings().SetOpenMusic(true);
        Settings().SetOpenSound(true);
        // The client is reached through a static call, so a new one is assigned for each test
        // rather than relying on how an earlier test left it.
        AdManager::Client() = LocalAdClient(true);
    }
    ~AudioManagerTest() override {
        // The world is closed by hand while the output is still open. Left to its own destructor
        // it would go after this body has run, when the device is already closed. The driver
        // variable is put back last, for whatever opens the output next.
        m_world.Close();
        engine::AudioDevice::Close();
        if (m_savedDriver) {
            setenv("SDL_AUDIODRIVER", m_savedDriver->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

    // The manager as start-up step 6 leaves it, registered on the bus.
    AudioManager& Started(const nlohmann::json& list = ClipList()) {
        // The order matters: Load fills the clip list, FirstInit makes the sources from that list,
        // and ReActivity connects the handlers that look those sources up when a message arrives.
        AudioManager& audio = *AudioManager::Instance();
        audio.Load(engine::FieldReader({{"Config", {{"AudioClipList", list}}}}, SceneContext));
        audio.FirstInit();
        audio.ReActivity();
        return audio;
    }
    // The manager with the hub music faded in.
    AudioManager& WithHubMusic() {
        AudioManager& audio = Started();
        // A change has a fade out and a fade in of 48 frames each at 1/60 s, with a few frames
        // between them, about 100 in all, so 120 frames see it through.
        audio.ChangeBgMusic(SceneType::EduScene);
        Step(120);
        return audio;
    }

    void Step(int frames = 1) { m_world.Step(frames); }
    static SettingData& Settings() { return *DataManager::Instance()->GetSettingData(); }
    // Dereferences the result, so it is only for ids that have a source. A voice or an unknown id
    // gives null and must be asked for through the manager itself.
    static AudioSource& Source(std::string_view id) { return *AudioManager::Instance()->Source(id); }
    static void Sound(std::string_view id, AudioChangeType type) {
        // Sends the request as a message and not as a call on the manager, so it has an effect
        // only once ReActivity has registered the handlers.
        NotificationUtil::SoundChange(id, type, nullptr);
    }

    // The shipped content, with the test's clips in a scratch generated folder.
    TestWorld m_world;

private:
    // Empty when the variable was not set at all, which differs from being set to an empty text:
    // the destructor removes the variable in the first case and restores it in the second.
    std::optional<std::string> m_savedDriver;
};

TEST_F(AudioManagerTest, StartUpGivesEachClipASourceUnderAudioRootButVoicesNone) {
    AudioManager& audio = Started();
    EXPECT_TRUE(audio.IsInit());
    EXPECT_EQ(audio.ActivityMusic(), "GameEdu");
    const engine::GameObject* root = m_world.World().Find("AudioRoot");
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* Id;
        bool Loop;
        float Volume;
    };
    // One or two of each kind that gets a source, with values that differ from record to record,
    // so a source given another record's settings is noticed.
    const Case cases[] = {{"GameEdu", true, 0.5f},
                          {"GameMain", true, 0.8f},
                          {"Coin", false, 0.4f},
                          {"Environment7", true, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        // Asked of the manager and not of the fixture's helper, because the pointer has to be
        // checked for null before it is used.
        const AudioSource* source = audio.Source(c.Id);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->GetGameObject()->Name(), c.Id);
        EXPECT_EQ(source->GetTransform()->Parent(), &root->GetTransform());
        EXPECT_EQ(source->Loop(), c.Loop);
        EXPECT_FLOAT_EQ(source->Volume(), c.Volume);
        EXPECT_FALSE(source->IsPlaying()) << "nothing plays before it is asked for";
    }
    EXPECT_EQ(audio.Source("CharacterVoice"), nullptr);
    // The list has 13 records, five named ones and eight ambiences. The voice gets no source,
    // which leaves 12 children.
    EXPECT_EQ(root->GetTransform().ChildCount(), 12);
    audio.FirstInit();
    EXPECT_EQ(root->GetTransform().ChildCount(), 12) << "a second call changes nothing";
}

TEST_F(AudioManagerTest, TheMusicSwitchSetsTheMusicAtOnceWithoutAFade) {
    WithHubMusic();
    ASSERT_TRUE(Source("GameEdu").IsPlaying());
    Settings().SetOpenMusic(false);
    // The manager notices the switch in its frame update, so one frame has to pass before the
    // volume follows.
    Step();
    EXPECT_EQ(Source("GameEdu").Volume(), 0.0f);
    Settings().SetOpenMusic(true);
    Step();
    // The volume returns to the record's 0.5 exactly, not to the 0.4994 at which the hub music's
    // fade had ended.
    EXPECT_FLOAT_EQ(Source("GameEdu").Volume(), 0.5f);
}

TEST_F(AudioManagerTest, ASoundAskedForWhileSoundIsOffStartsSilentAndBecomesAudibleWhenItIsOn) {
    AudioManager& audio = Started();
    Settings().SetOpenSound(false);
    // Lets the manager see the switch go off before the sound is asked for, so the request itself
    // has to start the source silent.
    Step();
    Sound("Coin", AudioChangeType::AudioAdd);
    EXPECT_TRUE(Source("Coin").IsPlaying());
    EXPECT_EQ(Source("Coin").Volume(), 0.0f);
    EXPECT_EQ(audio.ActivitySoundList(), std::vector<std::string_view>{"Coin"});
    Settings().SetOpenSound(true);
    Step();
    EXPECT_FLOAT_EQ(Source("Coin").Volume(), 0.4f);
}

TEST_F(AudioManagerTest, AnAdPausesTheMusicAndActiveSoundsButNotTheAmbience) {
    WithHubMusic();
    Sound("Coin", AudioChangeType::AudioAdd);
    // No theme is chosen here, so the new run's own theme applies and Environment0 is the ambience
    // that starts.
    NotificationUtil::NoArgsMessage(MessageType::ChangeTheme);
    AdManager::PlayHZIncentivizedAd();
    ASSERT_TRUE(AdManager::PlayAd());
    // The request only raises the ad flag. The pause happens when the manager's next update sees
    // it.
    Step();
    EXPECT_TRUE(Source("GameEdu").IsPaused());
    EXPECT_TRUE(Source("Coin").IsPaused());
    EXPECT_TRUE(Source("Environment0").IsPlaying());
    // Ticking the whole show time at once ends the ad. The frame after it lets the manager see the
    // flag fall and resume what it had paused.
    AdManager::Tick(LocalAdClient::ShowSeconds);
    Step();
    EXPECT_TRUE(Source("GameEdu").IsPlaying());
    EXPECT_TRUE(Source("Coin").IsPlaying());
    EXPECT_TRUE(Source("Environment0").IsPlaying());
}

// A fade's share of the way at a frame: smooth-step of the frame's time over 0.8 s.
struct FadeFrame {
    // Frames stepped since the fade was asked for. Frame 0 is checked before any step and shows
    // that the call itself does not move the volume.
    int Frame;
    // With t as the part of 0.8 s gone by, the share is t * t * (3 - 2t). At frame 12 of 48, t is
    // 0.25 and the share is 0.0625 * 2.5 = 0.15625.
    float Share;
};

void ExpectFade(const std::function<void()>& step, const AudioSource& music, float from, float to,
                const std::vector<FadeFrame>& frames) {
    // The count only goes up, so the frames must be listed in rising order. The world is left at
    // the last frame listed, and callers carry on from there.
    int frame = 0;
    for (const FadeFrame& f : frames) {
        while (frame < f.Frame) {
            step();
            ++frame;
        }
        // Works for both directions, because the difference carries the sign. Fading from 0.4994
        // to 0.0499, frame 24 has a share of 0.5 and expects about 0.2746.
        EXPECT_NEAR(music.Volume(), from + (to - from) * f.Share, 1e-4f) << "frame " << f.Frame;
    }
}

// 1/60 s a frame: frame 47 is the last before 0.8 s and the last change.
const std::vector<FadeFrame> FixedStepFrames = {
    {0, 0.0f},      {1, 0.001284f},  {12, 0.15625f},  {24, 0.5f},
    {36, 0.84375f}, {47, 0.998716f}, {48, 0.998716f}, {60, 0.998716f},
};

TEST_F(AudioManagerTest, APauseDimsTheMusicToATenthAtOneSixtiethASecondAFrameWhileTimeStandsStill) {
    AudioManager& audio = WithHubMusic();
    Sound("Coin", AudioChangeType::AudioAdd);
    // With the scale at zero the game's frame time is zero too. A fade that used it would stay at
    // its first volume, so the pause fades must advance by a fixed step.
    engine::Time::SetTimeScale(0.0f);
    // Read and not assumed to be 0.5, because a fade stops at its last share below the end: 0.5 *
    // 0.998716 = 0.499358.
    const float before = Source("GameEdu").Volume();
    audio.MusicBackGroud();
    EXPECT_TRUE(engine::Log::Contains("---DelayMusicBackGroud--"));
    // Active sounds go silent within the call, without a fade and before any frame has passed.
    EXPECT_EQ(Source("Coin").Volume(), 0.0f);
    ExpectFade([this] { Step(); }, Source("GameEdu"), before, 0.1f * before, FixedStepFrames);

    const float dimmed = Source("GameEdu").Volume();
    // The way back starts at the dimmed volume, about 0.0505, and aims at the record's 0.5, not at
    // the volume the music had before the pause. Sounds get their own volume back at once.
    audio.MusicForeGround();
    EXPECT_FLOAT_EQ(Source("Coin").Volume(), 0.4f);
    ExpectFade([this] { Step(); }, Source("GameEdu"), dimmed, 0.5f, FixedStepFrames);
}

TEST_F(AudioManagerTest, WithMusicOffThePauseFadesSetTheMusicSilentAtOnce) {
    AudioManager& audio = WithHubMusic();
    Settings().SetOpenMusic(false);
    Step();
    // The volume is checked right after the call and again after 60 frames. A fade lasts 48
    // frames, so one started in spite of the switch would have raised the volume by then.
    for (const auto fade : {&AudioManager::MusicBackGroud, &AudioManager::MusicForeGround}) {
        (audio.*fade)();
        EXPECT_EQ(Source("GameEdu").Volume(), 0.0f);
        Step(60);
        EXPECT_EQ(Source("GameEdu").Volume(), 0.0f);
    }
}

// At a time scale of 0.7 a frame lasts 0.7/60 s: frame 68 is the last before 0.8 s.
const std::vector<FadeFrame> ScaledFrames = {
    {0, 0.0f},       {1, 0.000632f},  {17, 0.153913f}, {34, 0.49375f},
    {51, 0.836661f}, {68, 0.999793f}, {69, 0.999793f},
};

TEST_F(AudioManagerTest, AMusicChangeFadesOutWithTheFrameTimeStopsTheOldAndFadesInTheNew) {
    AudioManager& audio = WithHubMusic();
    // Unlike the pause fades, a music change follows the scaled frame time. 68 frames make 0.793 s
    // and 69 make 0.805 s, so the last change falls on frame 68.
    engine::Time::SetTimeScale(0.7f);
    const float before = Source("GameEdu").Volume();
    audio.ChangeBgMusic(SceneType::RunScene);
    // The scene changes with the call, while ActivityMusic keeps the old id until the new music
    // starts. The two disagree during the fade out.
    EXPECT_EQ(audio.MusicScene(), SceneType::RunScene);
    ExpectFade([this] { Step(); }, Source("GameEdu"), before, 0.0f, ScaledFrames);
    EXPECT_TRUE(Source("GameEdu").IsPlaying());
    // Frame 70 since the call: the fade has run out and the old source is stopped. Frame 71 sets
    // both volumes to zero, and the new music starts only after that.
    Step();
    EXPECT_FALSE(Source("GameEdu").IsPlaying()) << "the old music stops the next frame";
    Step();
    EXPECT_EQ(Source("GameEdu").Volume(), 0.0f);
    EXPECT_EQ(Source("GameMain").Volume(), 0.0f);
    EXPECT_EQ(audio.ActivityMusic(), "GameEdu");
    EXPECT_FALSE(Source("GameMain").IsPlaying());

    // The new music starts the next frame and fades in from that frame on.
    std::vector<FadeFrame> fadeIn = ScaledFrames;
    // Frame 0 is dropped because the fade in has no frame at share zero: the step that starts the
    // new music already gives it 0.8 * 0.000632, about 0.0005.
    fadeIn.erase(fadeIn.begin());
    ExpectFade([this] { Step(); }, Source("GameMain"), 0.0f, 0.8f, fadeIn);
    EXPECT_EQ(audio.ActivityMusic(), "GameMain");
    EXPECT_TRUE(Source("GameMain").IsPlaying());
    Step(60);
    EXPECT_NEAR(Source("GameMain").Volume(), 0.8f * 0.999793f, 1e-4f) << "the fade has ended";
}

TEST_F(AudioManagerTest, WithMusicOffAMusicChangeSwapsTheMusicsSilently) {
    AudioManager& audio = WithHubMusic();
    Settings().SetOpenMusic(false);
    Step();
    audio.ChangeBgMusic(SceneType::RunScene);
    EXPECT_EQ(Source("GameEdu").Volume(), 0.0f);
    // With music off there is no fade to wait for. The old music stops after one frame and the new
    // one plays after two more, three in all.
    Step();
    EXPECT_FALSE(Source("GameEdu").IsPlaying());
    Step(2);
    EXPECT_EQ(audio.ActivityMusic(), "GameMain");
    EXPECT_TRUE(Source("GameMain").IsPlaying());
    // Longer than a whole fade, so a fade in started for the new music would have made it audible.
    Step(60);
    EXPECT_EQ(Source("GameMain").Volume(), 0.0f);
}

TEST_F(AudioManagerTest, TurningMusicOffDuringAFadeKeepsItSilent) {
    AudioManager& audio = Started();
    audio.ChangeBgMusic(SceneType::RunScene);
    // The fade out takes the first 48 frames and the swap a few more, so at frame 60 the new music
    // has started and is still fading in. The two checks below confirm it.
    Step(60);
    ASSERT_TRUE(Source("GameMain").IsPlaying());
    ASSERT_GT(Source("GameMain").Volume(), 0.0f);
    Settings().SetOpenMusic(false);
    // Each frame is checked, because a fade still running sets the volume frame after frame and
    // could undo the silence after the switch had set it.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_EQ(Source("GameMain").Volume(), 0.0f) << "frame " << frame;
    }
}

TEST_F(AudioManagerTest, ANewFadeReplacesAMusicChangeInProgress) {
    struct Case {
        const char* Name;
        std::function<void(AudioManager&)> Interrupt;
    };
    const std::vector<Case> cases = {
        {"pause", [](AudioManager& a) { a.MusicBackGroud(); }},
        {"resume", [](AudioManager& a) { a.MusicForeGround(); }},
        {"back to the hub", [](AudioManager& a) { a.ChangeBgMusic(SceneType::EduScene); }},
    };
    AudioManager& audio = WithHubMusic();
    // The cases share one world, so each must end with the hub music playing, ready for the next
    // change to be started and interrupted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        audio.ChangeBgMusic(SceneType::RunScene);
        // Still inside the 48 frames of the fade out, so the old music is playing and the swap has
        // not been made.
        Step(20);
        c.Interrupt(audio);
        // Far more than the interrupted change would have needed to finish, so the run music would
        // be playing by now if that change had survived.
        Step(200);
        EXPECT_EQ(audio.ActivityMusic(), "GameEdu");
        EXPECT_FALSE(Source("GameMain").IsPlaying()) << "the run music never starts";
        EXPECT_TRUE(Source("GameEdu").IsPlaying());
    }
}

TEST_F(AudioManagerTest, TheSameSoundAskedForTwiceIsHeldOnceAndOneRemoveTakesItOut) {
    AudioManager& audio = Started();
    Sound("Coin", AudioChangeType::AudioAdd);
    Sound("UIButton", AudioChangeType::AudioAdd);
    Sound("Coin", AudioChangeType::AudioAdd);
    // The list keeps the order of the first requests, and the repeated one neither adds an entry
    // nor moves Coin behind UIButton.
    EXPECT_EQ(audio.ActivitySoundList(), (std::vector<std::string_view>{"Coin", "UIButton"}));
    Sound("Coin", AudioChangeType::AudioRemove);
    EXPECT_FALSE(Source("Coin").IsPlaying());
    EXPECT_EQ(audio.ActivitySoundList(), std::vector<std::string_view>{"UIButton"});
    // Nothing of the removed sound is left for the switch to wake.
    Settings().SetOpenSound(false);
    Step();
    Settings().SetOpenSound(true);
    Step();
    EXPECT_FALSE(Source("Coin").IsPlaying());
}

TEST_F(AudioManagerTest, AnIdWithoutASourceLogsOneLineAndPlaysNothing) {
    AudioManager& audio = Started();
    // The voice is in the clip list but gets no source, and the other id is in no list. Both are
    // treated alike.
    for (const char* id : {"CharacterVoice", "NoSuchClip"}) {
        SCOPED_TRACE(id);
        for (const AudioChangeType type : {AudioChangeType::AudioAdd, AudioChangeType::AudioRemove}) {
            // Cleared for each request, so the count of one belongs to that request alone.
            engine::Log::Clear();
            Sound(id, type);
            EXPECT_EQ(engine::Log::Count(std::string("no source plays the clip id '") + id + "'"), 1u);
        }
    }
    EXPECT_TRUE(audio.ActivitySoundList().empty());
}

TEST_F(AudioManagerTest, TheThemeChangePlaysTheRunsIslandAmbienceAndStopsTheOthers) {
    struct Case {
        ThemeType Theme;
        int Island;
        const char* Line;
    };
    const Case cases[] = {
        {ThemeType::ThemeDesert, 5, "-----EnvironmentThemeDesert"},
        {ThemeType::ThemePunk, 3, "-----EnvironmentThemePunk"},
        {ThemeType::ThemeCity, 0, "-----EnvironmentThemeCity"},
        {ThemeType::ThemeSnow, 7, "-----EnvironmentThemeSnow"},
    };
    AudioManager& audio = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Island);
        // The message carries no theme. The handler takes it from the current run's state, so the
        // theme must be set before the message is sent.
        RunStateManager::Current().Theme->CurThemeType = c.Theme;
        NotificationUtil::NoArgsMessage(MessageType::ChangeTheme);
        // All eight are checked because the cases run one after another in the same world: when
        // the second theme starts island 3, island 5 from the first must stop.
        for (int island = 0; island < 8; ++island) {
            EXPECT_EQ(Source("Environment" + std::to_string(island)).IsPlaying(), island == c.Island)
                << island;
        }
        EXPECT_TRUE(engine::Log::Contains(c.Line));
    }
    EXPECT_TRUE(audio.ActivitySoundList().empty()) << "the ambience is not an active sound";
}

TEST_F(AudioManagerTest, TheHubMusicAfterARunSilencesTheIsland) {
    AudioManager& audio = Started();
    NotificationUtil::NoArgsMessage(MessageType::ChangeTheme);
    ASSERT_TRUE(Source("Environment0").IsPlaying());
    audio.ChangeBgMusic(SceneType::RunScene);
    // Changing to the run music leaves the ambience alone. Only the change to the hub stops it,
    // and it does so within the call, without a frame passing.
    EXPECT_TRUE(Source("Environment0").IsPlaying()) << "the run keeps its island";
    audio.ChangeBgMusic(SceneType::EduScene);
    EXPECT_FALSE(Source("Environment0").IsPlaying());
}

TEST_F(AudioManagerTest, RegisteringAgainLeavesOneHandlerPerMessage) {
    AudioManager& audio = Started();
    audio.ReActivity();
    audio.ReActivity();
    // Cleared after the registrations, so only the two messages below are counted. The handlers
    // were registered three times here, and if they piled up each line would appear three times.
    engine::Log::Clear();
    NotificationUtil::NoArgsMessage(MessageType::ChangeTheme);
    Sound("NoSuchClip", AudioChangeType::AudioAdd);
    EXPECT_EQ(engine::Log::Count("-----EnvironmentThemeCity"), 1u);
    EXPECT_EQ(engine::Log::Count("'NoSuchClip'"), 1u);
}

TEST_F(AudioManagerTest, DeactivatingAllSoundsSilencesAndForgetsThem) {
    AudioManager& audio = Started();
    Sound("Coin", AudioChangeType::AudioAdd);
    Sound("UIButton", AudioChangeType::AudioAdd);
    audio.DeactivityAllSound();
    EXPECT_TRUE(engine::Log::Contains("---DeactivityAllSound--"));
    EXPECT_EQ(Source("Coin").Volume(), 0.0f);
    EXPECT_EQ(Source("UIButton").Volume(), 0.0f);
    EXPECT_TRUE(audio.ActivitySoundList().empty());
    // The source stays under AudioRoot, so forgetting a sound takes it off the active list without
    // taking its object away.
    EXPECT_EQ(Source("Coin").GetTransform()->Parent()->GetGameObject()->Name(), "AudioRoot");
}

TEST_F(AudioManagerTest, TheFrameWatchAllocatesNothing) {
    AudioManager& audio = WithHubMusic();
    Sound("Coin", AudioChangeType::AudioAdd);
    // Both switches and the ad flag change before a single update, so the measured call has work
    // to do in each of the watches and not just comparisons that find nothing new.
    Settings().SetOpenMusic(false);
    Settings().SetOpenSound(false);
    AdManager::PlayHZIncentivizedAd();
    // Calls the update directly, since a whole frame would count the allocations of the rest of
    // the game too. The checks after it show that the call did its work.
    EXPECT_EQ(AllocationsDuring([&] { audio.Update(); }), 0);
    EXPECT_TRUE(Source("GameEdu").IsPaused());
    EXPECT_EQ(Source("Coin").Volume(), 0.0f);
}

TEST_F(AudioManagerTest, AComponentWithoutAClipListHasNoClips) {
    // Two ways for the list to be absent: no Config at all, and a Config without the list. Both
    // load without an error and leave the list empty.
    for (const nlohmann::json& fields :
         {nlohmann::json::object(), nlohmann::json{{"Config", nlohmann::json::object()}}}) {
        AudioManager& audio = *AudioManager::Instance();
        audio.Load(engine::FieldReader(fields, SceneContext));
        EXPECT_TRUE(audio.Config.AudioClipList.empty()) << fields.dump();
    }
}

TEST_F(AudioManagerTest, ABadClipListStopsLoadingNamingTheRecordAndField) {
    struct Case {
        const char* Name;
        nlohmann::json Bad;
        const char* Field;
    };
    // Each record is wrong in one field only, so the error must name that field. The duplicate
    // repeats the Coin of the first record, and the others use a new id so that the duplicate
    // check cannot answer for them.
    const std::vector<Case> cases = {
        {"duplicate id", Clip("Coin", "UIButton", "Shot", false, 0.5f), "'Id'"},
        {"unknown type", Clip("Jump", "Jumping", "Shot", false, 0.5f), "'Type'"},
        {"loud", Clip("Jump", "UIButton", "Shot", false, 1.5f), "'Volume'"},
        {"negative", Clip("Jump", "UIButton", "Shot", false, -0.1f), "'Volume'"},
        {"missing clip", Clip("Jump", "UIButton", "NoSuchClip", false, 0.5f), "'Clip'"},
        {"no loop flag",
         {{"Id", "Jump"}, {"Type", "UIButton"}, {"Clip", "Shot"}, {"Volume", 0.5f}},
         "'Loop'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The good record comes first, so the bad one has index 1 and a message that merely named
        // the start of the list would not pass.
        const nlohmann::json fields = {
            {"Config", {{"AudioClipList", {Clip("Coin", "UIButton", "Shot", false, 0.4f), c.Bad}}}}};
        // Caught by hand because the message is examined, which EXPECT_THROW does not allow.
        // Loading without an exception is reported as a failure, and an exception of another type
        // leaves the test and fails it as well.
        try {
            AudioManager::Instance()->Load(engine::FieldReader(fields, SceneContext));
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("AppLoaddingScene.json"), std::string::npos) << message;
            EXPECT_NE(message.find("AudioClipList[1]"), std::string::npos) << message;
            EXPECT_NE(message.find(c.Field), std::string::npos) << message;
        }
    }
}

} // namespace
