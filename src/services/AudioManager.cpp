/*
 * Plays one music track at a time, plus a set of sounds and the island's ambience, all through
 * sources that FirstInit creates and files by clip id. ChangeBgMusic, MusicBackGroud and
 * MusicForeGround first stop the running routines and then start at most one fade, so two fades
 * never work against each other. Sounds arrive through SoundChange, which keeps the active list
 * that the pause, the ad flag and the sound switch act on. Update copies the settings into
 * m_playMusic and m_playSound, and the fades and SoundChange read those copies. FirstInit has to
 * run before the others, since without it every lookup finds no source.
 */
#include "services/AudioManager.h"

#include "data/ConfigEnumNames.h"
#include "data/DataManager.h"
#include "data/SettingData.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "frame/GlobalStringConst.h"
#include "frame/context/GameContext.h"
#include "services/AdManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The ambience of each island, by ThemeType value.
constexpr std::array<std::string_view, 8> EnvironmentIds = {"Environment0", "Environment1", "Environment2",
                                                            "Environment3", "Environment4", "Environment5",
                                                            "Environment6", "Environment7"};

struct ThemeHook {
    AudioManager::ThemeSource Source = nullptr;
};

// Eases in and out between two volumes, with x clamped to 0..1. From 1.0 to 0.1, x = 0.25 gives a
// weight of 0.0625 * 2.5 = 0.156 and a volume of about 0.86, and x = 0.5 gives exactly the middle,
// 0.55.
float SmoothStep(float from, float to, double x) {
    const double s = std::clamp(x, 0.0, 1.0);
    return from + (to - from) * static_cast<float>(s * s * (3.0 - 2.0 * s));
}

} // namespace

void AudioManager::SetThemeSource(ThemeSource source) {
    GameContext::Current().Get<ThemeHook>().Source = source;
}

void AudioManager::Load(const engine::FieldReader& fields) {
    if (fields.Has("Config")) {
        Config.Load(fields.Child("Config"), Services().Resources);
    }
}

void AudioManager::FirstInit() {
    if (m_init) {
        return;
    }
    const std::size_t count = Config.AudioClipList.size();
    m_audioList.clear();
    m_audioVolumeList.clear();
    m_audioTransformList.clear();
    m_audioList.reserve(count);
    m_audioVolumeList.reserve(count);
    m_audioTransformList.reserve(count);
    m_activitySoundList.clear();
    // Ids are distinct and the list holds each at most once, so this room suffices and push_back
    // in SoundChange does not allocate.
    m_activitySoundList.reserve(count);
    m_activityMusic = "";

    engine::World& world = GetGameObject()->GetWorld();
    engine::GameObject* root = world.CreateGameObject("AudioRoot");
    world.DontDestroyOnLoad(root);
    m_rootTrans = &root->GetTransform();

    m_playMusic = true;
    m_playSound = true;
    for (const AudioElementConfig& clip : Config.AudioClipList) {
        // The match is case-sensitive and applies anywhere in the id. A skipped clip has no entry
        // in the three maps, so a SoundChange for it only logs a warning.
        if (clip.Id.find("Voice") != std::string::npos) {
            continue;
        }
        engine::GameObject* object = world.CreateGameObject(clip.Id, &root->GetTransform());
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip.Clip);
        source->SetLoop(clip.Loop);
        source->SetVolume(clip.Volume);
        m_audioList.emplace(clip.Id, source);
        m_audioVolumeList.emplace(clip.Id, clip.Volume);
        m_audioTransformList.emplace(clip.Id, &object->GetTransform());
    }
    // Nothing plays yet. Naming the hub music here gives the first ChangeMusic an old track to
    // fade out, if that clip is configured.
    m_activityMusic = GlobalStringConst::GetString(AudioType::GameEdu);
    m_init = true;
}

void AudioManager::ReActivity() {
    const EventHandler sound = EventHandler::Of<MessageType::SoundChange, &AudioManager::SoundChange>(this);
    const EventHandler theme = EventHandler::Of<&AudioManager::ChangeEnvironmentAudio>(this);
    // Scene switches repeat this call. Removing the handler before adding it keeps one
    // registration, where a second would handle each message twice.
    RemoveEventHandler(MessageType::SoundChange, sound);
    AddEventHandler(MessageType::SoundChange, sound);
    RemoveEventHandler(MessageType::ChangeTheme, theme);
    AddEventHandler(MessageType::ChangeTheme, theme);
}

// The plain pointer is meant for use at once. Routines that live across frames hold a Handle
// instead.
engine::AudioSource* AudioManager::Source(std::string_view id) const {
    const auto found = m_audioList.find(id);
    return found == m_audioList.end() ? nullptr : &*found->second;
}

float AudioManager::BaseVolume(std::string_view id) const {
    const auto found = m_audioVolumeList.find(id);
    return found == m_audioVolumeList.end() ? 0.0f : found->second;
}

void AudioManager::LogNoSource(std::string_view id) {
    std::string line = "AudioManager: no source plays the clip id '";
    line += id;
    line += "'";
    engine::Log::Warning(line);
}

// Acts only when a switch or the ad flag differs from the copy kept here, so volumes set by a fade
// or a pause are left alone on the other frames.
void AudioManager::Update() {
    if (!m_init) {
        return;
    }
    if (const SettingData* settings = DataManager::Instance()->GetSettingData()) {
        if (settings->OpenMusic() != m_playMusic) {
            m_playMusic = settings->OpenMusic();
            if (engine::AudioSource* music = Source(m_activityMusic)) {
                music->SetVolume(m_playMusic ? BaseVolume(m_activityMusic) : 0.0f);
            }
        }
        if (settings->OpenSound() != m_playSound) {
            m_playSound = settings->OpenSound();
            SetSoundVolumes(m_playSound);
        }
    }
    if (AdManager::PlayAd() != m_playAd) {
        m_playAd = AdManager::PlayAd();
        const auto hold = [this](engine::AudioSource& source) {
            if (m_playAd) {
                source.Pause();
            } else {
                source.UnPause();
            }
        };
        if (engine::AudioSource* music = Source(m_activityMusic)) {
            hold(*music);
        }
        // Ids in the active list are keys of m_audioList, whose entries stay after FirstInit, so
        // the lookup needs no null test here, in SetSoundVolumes or in DeactivityAllSound.
        for (const std::string_view id : m_activitySoundList) {
            hold(*Source(id));
        }
    }
}

void AudioManager::SetSoundVolumes(bool audible) {
    for (const std::string_view id : m_activitySoundList) {
        Source(id)->SetVolume(audible ? BaseVolume(id) : 0.0f);
    }
}

void AudioManager::SetMusicVolume(engine::AudioSource& music, float volume) const {
    music.SetVolume(m_playMusic ? volume : 0.0f);
}

void AudioManager::SoundChange(AudioChangeEventArgs& e) {
    const auto found = m_audioList.find(e.AudioId);
    if (found == m_audioList.end()) {
        LogNoSource(e.AudioId);
        return;
    }
    // Takes the view from the map's key, not from the event: the active list keeps it after the
    // event is gone.
    const std::string_view id = found->first;
    engine::AudioSource& source = *found->second;
    const auto active = std::find(m_activitySoundList.begin(), m_activitySoundList.end(), id);
    if (e.ChangeType == AudioChangeType::AudioRemove) {
        source.Stop();
        if (active != m_activitySoundList.end()) {
            m_activitySoundList.erase(active);
        }
        return;
    }
    source.SetVolume(m_playSound ? BaseVolume(id) : 0.0f);
    source.Play();
    // A sound that ends by itself stays listed until AudioRemove or DeactivityAllSound, so playing
    // it again must not add it twice.
    if (active == m_activitySoundList.end()) {
        m_activitySoundList.push_back(id);
    }
}

// No record is kept of which ambience is playing, so all eight are stopped, and ids without a clip
// are passed over.
void AudioManager::StopEnvironment() {
    for (const std::string_view id : EnvironmentIds) {
        if (engine::AudioSource* source = Source(id)) {
            source->Stop();
        }
    }
}

void AudioManager::ChangeEnvironmentAudio() {
    const ThemeSource theme = GameContext::Current().Get<ThemeHook>().Source;
    // Tested before anything is stopped, so the throw leaves the current ambience playing.
    if (!theme) {
        throw std::logic_error("AudioManager: the game has not set the island's theme source");
    }
    const auto island = static_cast<std::size_t>(theme());
    // Comes before the range and source checks, so an island without an ambience is silent instead
    // of keeping the previous one's.
    StopEnvironment();
    if (island >= EnvironmentIds.size()) {
        LogNoSource("Environment" + std::to_string(island));
        return;
    }
    const std::string_view id = EnvironmentIds[island];
    engine::AudioSource* source = Source(id);
    if (!source) {
        LogNoSource(id);
        return;
    }
    // FirstInit fills the source and transform maps together, so an id with a source also has a
    // transform here.
    m_audioTransformList.find(id)->second->SetLocalPosition(glm::vec3(0.0f));
    source->Play();
    std::string line = "-----Environment";
    line += ThemeTypeNames.at(island);
    engine::Log::Info(line);
}

void AudioManager::ChangeBgMusic(SceneType changeToScene) {
    std::string_view music;
    if (changeToScene == SceneType::RunScene) {
        music = GlobalStringConst::GetString(AudioType::GameMain);
    } else if (changeToScene == SceneType::EduScene) {
        music = GlobalStringConst::GetString(AudioType::GameEdu);
    } else {
        return;
    }
    // Set before the source is looked up, so MusicScene() tells what was asked for even when no
    // clip can play it.
    m_musicScene = changeToScene;
    // Ends a fade still under way. The next one starts from the volume that fade had reached,
    // because ChangeMusic reads the source's present volume.
    StopAllRoutines();
    // The hub starts after a run: the island falls silent.
    if (changeToScene == SceneType::EduScene) {
        StopEnvironment();
    }
    // ChangeMusic uses the new source without a null test and relies on this check.
    if (!Source(music)) {
        LogNoSource(music);
        return;
    }
    StartRoutine(ChangeMusic(music));
}

// Fades the old track out, stops it, then starts the new one at zero and fades it in, each fade
// lasting FadeSeconds of frame time. Both tracks can be the same source, as on a first switch to
// EduScene: it is then faded out, stopped and started again. The name is kept as a view across
// frames, so it must refer to a string literal, as the callers' names do.
engine::Routine AudioManager::ChangeMusic(std::string_view newMusic) {
    const engine::Handle<engine::AudioSource> old = Source(m_activityMusic);
    const engine::Handle<engine::AudioSource> next = Source(newMusic);
    if (old) {
        const float from = old->Volume();
        // With music off there is nothing to fade, but the old track is still stopped below so
        // that only the new one runs.
        if (!m_playMusic) {
            old->SetVolume(0.0f);
        } else {
            co_await engine::WaitForNextFrame{};
            for (double t = engine::Time::Get().Delta(); t < FadeSeconds; t += engine::Time::Get().Delta()) {
                SetMusicVolume(*old, SmoothStep(from, 0.0f, t / FadeSeconds));
                co_await engine::WaitForNextFrame{};
            }
        }
        co_await engine::WaitForNextFrame{};
        old->Stop();
        co_await engine::WaitForNextFrame{};
        old->SetVolume(0.0f);
    }
    next->SetVolume(0.0f);
    co_await engine::WaitForNextFrame{};

    // Switched only now: until this point Update and a newly requested change still act on the old
    // track, which is the one being heard.
    m_activityMusic = newMusic;
    next->Play();
    const float target = BaseVolume(newMusic);
    // The new track runs silently while music is off, so Update only has to raise its volume when
    // the switch comes back on.
    if (!m_playMusic) {
        next->SetVolume(0.0f);
        co_return;
    }
    for (double t = engine::Time::Get().Delta(); t < FadeSeconds; t += engine::Time::Get().Delta()) {
        SetMusicVolume(*next, SmoothStep(0.0f, target, t / FadeSeconds));
        co_await engine::WaitForNextFrame{};
    }
}

void AudioManager::MusicBackGroud() {
    StopAllRoutines();
    engine::Log::Info("---DelayMusicBackGroud--");
    SetSoundVolumes(false);
    engine::AudioSource* music = Source(m_activityMusic);
    if (!music) {
        return;
    }
    if (!m_playMusic) {
        music->SetVolume(0.0f);
        return;
    }
    const float from = music->Volume();
    // The share is taken of the present volume, not the base: 0.5 dims towards 0.05, and a second
    // call without MusicForeGround between them would dim towards 0.005.
    StartRoutine(FixedStepFade(music, from, from * BackGroundShare));
}

void AudioManager::MusicForeGround() {
    StopAllRoutines();
    // Passes the player's switch, not true, so that ending a pause does not bring back sounds that
    // are turned off.
    SetSoundVolumes(m_playSound);
    engine::AudioSource* music = Source(m_activityMusic);
    if (!music) {
        return;
    }
    if (!m_playMusic) {
        music->SetVolume(0.0f);
        return;
    }
    // Aims at the configured volume, so the music recovers fully from wherever the dimming had got
    // to.
    StartRoutine(FixedStepFade(music, music->Volume(), BaseVolume(m_activityMusic)));
}

// Counts whole frames, so that the fade ends on the same frame every time.
engine::Routine AudioManager::FixedStepFade(engine::Handle<engine::AudioSource> music, float from, float to) {
    for (int frame = 1;; ++frame) {
        co_await engine::WaitForNextFrame{};
        const double t = static_cast<double>(frame) / FixedFadeFramesPerSecond;
        // At 60 steps a second, frames 1 to 47 set a volume, and frame 48, where 48 / 60 reaches
        // 0.8, ends the fade without setting another.
        if (t >= FadeSeconds) {
            co_return;
        }
        SetMusicVolume(*music, SmoothStep(from, to, t / FadeSeconds));
    }
}

// Silences the active sounds without stopping them and puts their objects back under AudioRoot,
// which outlives scenes. SoundChange sets the volume again when a sound is next played.
void AudioManager::DeactivityAllSound() {
    engine::Log::Info("---DeactivityAllSound--");
    for (const std::string_view id : m_activitySoundList) {
        Source(id)->SetVolume(0.0f);
        m_audioTransformList.find(id)->second->SetParent(&*m_rootTrans);
    }
    m_activitySoundList.clear();
}
