/*
 * Reads one clip record field by field and checks each value before the audio manager can use it.
 */
#include "services/AudioElementConfig.h"

#include "engine/assets/FieldReader.h"
#include "frame/GlobalStringConst.h"

void AudioElementConfig::Load(const engine::FieldReader& fields, const engine::Resources& content) {
    Id = fields.Get<std::string>("Id");
    if (Id.empty()) {
        fields.Fail("Id", "must not be empty");
    }
    // The result is cast without a range check, so AudioTypeStr has to list its names in the order
    // of AudioType's values.
    Type = static_cast<AudioType>(fields.GetEnum("Type", GlobalStringConst::AudioTypeStr));
    Loop = fields.Get<bool>("Loop");
    Volume = fields.Get<float>("Volume");
    if (Volume < 0.0f || Volume > 1.0f) {
        fields.Fail("Volume", "must be between 0 and 1");
    }
    const std::string clip = fields.Get<std::string>("Clip");
    Clip = engine::AudioClip::Load(content, clip);
    if (!Clip) {
        fields.Fail("Clip", "'" + clip + "' is not a playable file Audio/" + clip + ".wav or .ogg");
    }
}
