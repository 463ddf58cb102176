// One clip of the audio manager's list: the id callers play it by, its kind, the clip,
// whether it loops and its base volume. Read with the start-up scene
// (AudioManager.Config.AudioClipList); the audio manager makes one source from each record.
#pragma once

#include "engine/audio/AudioClip.h"
#include "frame/types/AudioType.h"

#include <memory>
#include <string>

namespace engine {
class FieldReader;
class Resources;
} // namespace engine

struct AudioElementConfig {
    std::string Id;
    // The clip's kind; the player never reads it.
    AudioType Type = AudioType::UIMain;
    std::shared_ptr<engine::AudioClip> Clip;
    bool Loop = false;
    // The volume whenever the clip is audible, 0 to 1.
    float Volume = 1.0f;

    // Every field is required. An unknown Type, a Volume outside 0..1 or a Clip that no
    // file of `content` provides stops loading with a ContentError naming the field.
    void Load(const engine::FieldReader& fields, const engine::Resources& content);
};
