// The game's music and sounds, played by clip id. Start-up step 6 (FirstInit) gives every
// configured clip a source under "AudioRoot", an object that outlives scenes. The scene
// switches call ReActivity and ChangeBgMusic, the run flows MusicBackGroud and
// MusicForeGround, everything else posts SoundChange; the settings' switches and the ad
// flag are watched every frame.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "frame/bus/EventArgs.h"
#include "frame/observers/PersistentSingleton.h"
#include "frame/types/SceneType.h"
#include "frame/types/ThemeType.h"
#include "services/AudioGlobalConfig.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class AudioManager final : public PersistentSingleton<AudioManager> {
public:
    // The island whose ambience plays when the theme changes. The run layer owns the
    // island of the run, so the game fills this hook at boot (game/GameBoot.cpp); a theme
    // change before it is filled is a programming error.
    using ThemeSource = ThemeType (*)();
    static void SetThemeSource(ThemeSource source);

    // Fades take 0.8 s; the pause fades step 1/60 s per frame whatever the time scale.
    static constexpr double FadeSeconds = 0.8;
    static constexpr int FixedFadeFramesPerSecond = 60;
    // A pause dims the music to this share of its volume.
    static constexpr float BackGroundShare = 0.1f;

    // Reads Config; a component without one has no clips.
    void Load(const engine::FieldReader& fields);
    // One source per clip whose id does not contain "Voice"; later calls change nothing.
    void FirstInit();
    bool IsInit() const { return m_init; }
    // Registers SoundChange (93) and ChangeEnvironmentAudio (95) once each.
    void ReActivity();

    // AudioAdd plays the clip from its start at its base volume (0 while sound is off) and
    // holds it in the active list once; AudioRemove stops it and takes it out.
    void SoundChange(AudioChangeEventArgs& e);
    // Plays the ambience of the island the theme hook names and stops the seven others.
    void ChangeEnvironmentAudio();
    // RunScene fades over to "GameMain", EduScene to "GameEdu" and stops the island
    // ambience of the run; other scenes change nothing.
    void ChangeBgMusic(SceneType changeToScene);
    // Dims the music for a pause and silences the active sounds.
    void MusicBackGroud();
    // Brings the music and the active sounds back after a pause.
    void MusicForeGround();
    void DeactivityAllSound();

    void Update() override;

    // The scene whose music was last asked for (AppLoaddingScene before any).
    SceneType MusicScene() const { return m_musicScene; }
    std::string_view ActivityMusic() const { return m_activityMusic; }
    const std::vector<std::string_view>& ActivitySoundList() const { return m_activitySoundList; }
    // The source of a clip id; null for an id without one.
    engine::AudioSource* Source(std::string_view id) const;

    AudioGlobalConfig Config;

private:
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const noexcept {
            return std::hash<std::string_view>{}(id);
        }
    };
    template <class T>
    using Dictionary = std::unordered_map<std::string, T, IdHash, std::equal_to<>>;

    float BaseVolume(std::string_view id) const;
    // A fade's step: the volume, or 0 once music has been switched off.
    void SetMusicVolume(engine::AudioSource& music, float volume) const;
    void SetSoundVolumes(bool audible);
    void StopEnvironment();
    static void LogNoSource(std::string_view id);

    engine::Routine ChangeMusic(std::string_view newMusic);
    engine::Routine FixedStepFade(engine::Handle<engine::AudioSource> music, float from, float to);

    engine::Handle<engine::Transform> m_rootTrans;
    Dictionary<engine::Handle<engine::AudioSource>> m_audioList;
    Dictionary<float> m_audioVolumeList;
    Dictionary<engine::Handle<engine::Transform>> m_audioTransformList;
    // Always one of the clip ids the game names, so views of string literals.
    std::string_view m_activityMusic;
    // Views of the keys of m_audioList, each id once.
    std::vector<std::string_view> m_activitySoundList;
    bool m_playMusic = true;
    bool m_playSound = true;
    bool m_playAd = false;
    bool m_init = false;
    SceneType m_musicScene = SceneType::AppLoaddingScene;
};
