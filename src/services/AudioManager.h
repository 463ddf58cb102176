// Music and sounds by clip id. It outlives scenes, so every scene switch asks it to
// register its two bus handlers again (ReActivity). Playback joins with the audio work.
#pragma once

#include "frame/bus/EventArgs.h"
#include "frame/observers/PersistentSingleton.h"
#include "frame/types/SceneType.h"

class AudioManager final : public PersistentSingleton<AudioManager> {
public:
    void FirstInit() { m_isInit = true; }
    // Registers SoundChange (93) and ChangeEnvironmentAudio (95) once each.
    void ReActivity();
    void ChangeBgMusic(SceneType scene) { m_musicScene = scene; }
    SceneType MusicScene() const { return m_musicScene; }

    void SoundChange(AudioChangeEventArgs& e);
    void ChangeEnvironmentAudio();

private:
    bool m_isInit = false;
    SceneType m_musicScene = SceneType::AppLoaddingScene;
};
