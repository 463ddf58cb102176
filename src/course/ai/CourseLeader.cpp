/*
 * Finds the runner for the AIs and measures how far an object lies behind it. The stored leader
 * lives in the current game context, so it belongs to that context and not to the whole process.
 */
#include "course/ai/CourseLeader.h"

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "frame/context/GameContext.h"
#include "frame/observers/SingletonLookup.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"

namespace {

struct CourseLeaderSlot {
    engine::Handle<engine::Transform> Leader;
};

} // namespace

engine::Transform* CourseLeaderTransform() {
    // Once a character manager exists its answer is final: a null controller transform is returned
    // as null, without trying the stored leader.
    if (const MainManager* main = MainManager::Find(); main && main->Character) {
        return main->Character->Controller.Transform.Get();
    }
    return GameContext::Current().Get<CourseLeaderSlot>().Leader.Get();
}

void SetCourseLeaderTransform(engine::Transform* leader) {
    GameContext::Current().Get<CourseLeaderSlot>().Leader = leader;
}

bool IsBehindLeader(const engine::Transform* object, const engine::Transform* leader, float distance) {
    // A null on either side gives false, so callers can pass a missing runner straight in.
    return object && leader && object->Position().x < leader->Position().x - distance;
}
