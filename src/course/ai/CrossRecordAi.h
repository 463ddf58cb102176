// Counts a near-trigger obstacle (shark, magma, meteor, mammoth) as passed, once per spawn,
// when the runner has left it 15 behind. Nothing is counted before its first tick.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "frame/types/TagType.h"
#include "run/ai/Ai.h"

class CrossRecordAi final : public Ai {
public:
    static constexpr float CrossDistance = 15.0f;

    CrossRecordAi(PrefabElement* element, TagType type) : Ai(element), m_tagType(type) {}

    void Update() override;
    void Stop() override {}
    void Reset() override;

    TagType Tag() const { return m_tagType; }

private:
    TagType m_tagType;
    bool m_start = false;
    bool m_hasCross = true;
    engine::Handle<engine::Transform> m_characterControllerTransform;
};
