/*
 * Finds children and components of a pooled copy and moves groups of them, taking an absent part
 * as an ordinary result. Lookups give null, LogMissing reports the gap, and the group moves skip
 * handles that yield null.
 */
#include "course/package/PackageParts.h"

#include "engine/platform/Log.h"
#include "frame/context/GameContext.h"
#include "pools/PrefabElement.h"

#include <set>
#include <string>

namespace packageparts {
namespace {

// Kept in the current GameContext and not in a static, so what counts as already logged belongs to
// that context.
struct MissingPartLog {
    std::set<std::string, std::less<>> Logged;
};

} // namespace

engine::Transform* Child(engine::Transform* parent, int index) {
    // With two children, 0 and 1 pass, while -1 and 2 give null.
    if (parent == nullptr || index < 0 || index >= parent->ChildCount()) {
        return nullptr;
    }
    return parent->GetChild(index);
}

engine::Transform* Child(const PrefabElement& element, int index) {
    return Child(element.CacheTransform.Get(), index);
}

void LogMissing(const PrefabElement& element, std::string_view part) {
    std::string line = element.Name + ": the copy has no " + std::string(part);
    // The whole line is the key: a second copy of the same pool lacking the same part stays
    // silent, while a different part still gets its line.
    if (GameContext::Current().Get<MissingPartLog>().Logged.insert(line).second) {
        engine::Log::Error(line);
    }
}

void Children(engine::Transform* parent, std::vector<engine::Handle<engine::Transform>>& out) {
    // Cleared even for a null parent, so no handles of an earlier copy remain.
    out.clear();
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        out.emplace_back(parent->GetChild(i));
    }
}

void MoveAll(const std::vector<engine::Handle<engine::Transform>>& parts, const glm::vec3& localPosition) {
    for (const auto& part : parts) {
        if (engine::Transform* t = part.Get()) {
            t->SetLocalPosition(localPosition);
        }
    }
}

void LowerAll(const std::vector<engine::Handle<engine::Transform>>& parts, float localY) {
    for (const auto& part : parts) {
        if (engine::Transform* t = part.Get()) {
            const glm::vec3 at = t->LocalPosition();
            t->SetLocalPosition({at.x, localY, at.z});
        }
    }
}

} // namespace packageparts
