/*
 * Rebuilds the pool list from the scene record, keeping the record's order and refusing a repeated
 * pair of type and Id.
 */
#include "pools/PoolConfig.h"

#include "engine/assets/FieldReader.h"

#include <algorithm>

void PoolConfig::Load(const engine::FieldReader& fields) {
    AllPrefabPoolParameters.clear();
    for (const engine::FieldReader& entry : fields.Elements("AllPrefabPoolParameters")) {
        PrefabPoolParameter parameter;
        parameter.Load(entry);
        const bool taken =
            std::any_of(AllPrefabPoolParameters.begin(), AllPrefabPoolParameters.end(), [&](const auto& p) {
                return p.BelongType == parameter.BelongType && p.Id == parameter.Id;
            });
        // Fail throws, so a repeat is never appended; the same Id under two different types
        // passes.
        if (taken) {
            entry.Fail("Id", "repeats '" + parameter.Id + "', the Id of an earlier pool of the same type");
        }
        AllPrefabPoolParameters.push_back(std::move(parameter));
    }
}
