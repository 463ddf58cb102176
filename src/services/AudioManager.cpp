#include "services/AudioManager.h"

void AudioManager::ReActivity() {
    const EventHandler sound = EventHandler::Of<MessageType::SoundChange, &AudioManager::SoundChange>(this);
    const EventHandler theme = EventHandler::Of<&AudioManager::ChangeEnvironmentAudio>(this);
    RemoveEventHandler(MessageType::SoundChange, sound);
    AddEventHandler(MessageType::SoundChange, sound);
    RemoveEventHandler(MessageType::ChangeTheme, theme);
    AddEventHandler(MessageType::ChangeTheme, theme);
}

void AudioManager::SoundChange(AudioChangeEventArgs&) {}

void AudioManager::ChangeEnvironmentAudio() {}
