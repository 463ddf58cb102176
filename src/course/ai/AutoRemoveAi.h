// Sends a pooled copy back to the spawn pool of its type once the runner has left it 200
// behind: trees, rocks and easter-egg trees, whose packages switch it on at spawn (and
// again after a theme swap that kept the copy shown).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "frame/types/ObjectType.h"
#include "run/ai/Ai.h"

class AutoRemoveAi final : public Ai {
public:
    static constexpr float RemoveDistance = 200.0f;

    AutoRemoveAi(PrefabElement* element, ObjectType type) : Ai(element), m_objType(type) {}

    void UpdateObj(PrefabElement* element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override { m_start = false; }

    ObjectType Type() const { return m_objType; }

private:
    ObjectType m_objType;
    bool m_start = false;
    engine::Handle<engine::Transform> m_characterControllerTransform;
};
