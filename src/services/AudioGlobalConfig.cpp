/*
 * Builds the clip list from the scene's records in their order, so a duplicate is reported on the
 * later one.
 */
#include "services/AudioGlobalConfig.h"

#include "engine/assets/FieldReader.h"

#include <algorithm>

void AudioGlobalConfig::Load(const engine::FieldReader& fields, const engine::Resources& content) {
    const std::vector<engine::FieldReader> records = fields.Elements("AudioClipList");
    AudioClipList.clear();
    AudioClipList.reserve(records.size());
    for (const engine::FieldReader& record : records) {
        AudioElementConfig clip;
        clip.Load(record, content);
        // The audio manager keys its sources by Id with emplace, which would silently drop a
        // second clip of the same id.
        const bool taken = std::any_of(AudioClipList.begin(), AudioClipList.end(),
                                       [&](const AudioElementConfig& other) { return other.Id == clip.Id; });
        if (taken) {
            record.Fail("Id", "'" + clip.Id + "' is the id of an earlier clip");
        }
        AudioClipList.push_back(std::move(clip));
    }
}
