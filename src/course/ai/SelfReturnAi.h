// The behaviour the course's loose objects share before their own arrives: once the runner
// has left the object a rule's distance behind, it is counted as passed (when the rule
// names a tag) and sent back to its spawn pool, leaving the shelter first when it was
// registered there. Crabs, chompers, bullets, items and decorative UFOs derive from it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "frame/types/ObjectType.h"
#include "frame/types/TagType.h"
#include "run/ai/Ai.h"

#include <optional>

struct SelfReturnRule {
    ObjectType Pool = ObjectType::Obstacle;
    // Behind the runner at which the object goes back; none keeps it out.
    std::optional<float> ReturnDistance;
    bool LeavesShelter = false;
    // Counted as passed at CrossDistance behind, once per spawn.
    std::optional<TagType> CrossTag;
};

class SelfReturnAi : public Ai {
public:
    static constexpr float CrossDistance = 15.0f;

    SelfReturnAi(PrefabElement* element, const SelfReturnRule& rule) : Ai(element), m_rule(rule) {}

    void UpdateObj(PrefabElement* element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;

protected:
    // The part whose position is compared with the runner's.
    virtual engine::Transform* Marker() const { return Transform(); }

private:
    SelfReturnRule m_rule;
    bool m_start = false;
    bool m_hasCross = true;
    engine::Handle<engine::Transform> m_characterControllerTransform;
};
