// The audio manager's configuration in the start-up scene (AudioManager.Config): the list
// of clips, each played by its id. Read when the scene loads; the audio manager makes its
// sources from it at start-up.
#pragma once

#include "services/AudioElementConfig.h"

#include <vector>

struct AudioGlobalConfig {
    std::vector<AudioElementConfig> AudioClipList;

    // A missing list is an empty one. A record whose Id an earlier record has, or any bad
    // record, stops loading with a ContentError naming the record and field.
    void Load(const engine::FieldReader& fields, const engine::Resources& content);
};
