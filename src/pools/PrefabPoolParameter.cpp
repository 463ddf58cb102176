/*
 * Reads one pool entry and checks it field by field, so that a bad value stops the load before a
 * copy is made. Id, type, prefab and count are required; the four flags default to false.
 */
#include "pools/PrefabPoolParameter.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "frame/GlobalStringConst.h"

#include <string>

void PrefabPoolParameter::Load(const engine::FieldReader& fields) {
    Source = fields.Context();
    Id = fields.Get<std::string>("Id");
    if (Id.empty()) {
        fields.Fail("Id", "must not be empty");
    }
    // The position of the name in ObjectTypeStr becomes the enum value, so that table must keep
    // the order of ObjectType.
    BelongType = static_cast<ObjectType>(fields.GetEnum("BelongType", GlobalStringConst::ObjectTypeStr));
    ContainPrefab = fields.Get<std::string>("ContainPrefab");
    // Comes before the existence check, so a path outside the content folder is refused without
    // being looked up.
    if (!engine::Resources::IsContentPath(ContainPrefab)) {
        fields.Fail("ContainPrefab", "must be a path inside the content folder, not '" + ContainPrefab + "'");
    }
    if (!engine::Resources::Get().Exists(ContainPrefab)) {
        fields.Fail("ContainPrefab", "names a missing prefab '" + ContainPrefab + "'");
    }
    SelfDestory = fields.GetOr<bool>("SelfDestory", false);
    AutoEnsureNumber = fields.GetOr<bool>("AutoEnsureNumber", false);
    RandomName = fields.GetOr<bool>("RandomName", false);
    ShowShadow = fields.GetOr<bool>("ShowShadow", false);
    ContainNumber = fields.Get<int>("ContainNumber");
    if (ContainNumber < 0) {
        fields.Fail("ContainNumber", "must not be negative");
    }
    // The limit itself is allowed: 1000 passes and 1001 fails.
    if (ContainNumber > MaxContainNumber) {
        fields.Fail("ContainNumber", "must be at most " + std::to_string(MaxContainNumber) +
                                         ": a scene builds every copy while it loads");
    }
}
