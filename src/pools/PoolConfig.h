// The pool manager's record in the run and tutorial scenes (PoolManager.Config): every
// pooled object, in the order the pools are built. Read when the scene loads.
#pragma once

#include "pools/PrefabPoolParameter.h"

#include <vector>

namespace engine {
class FieldReader;
}

struct PoolConfig {
    std::vector<PrefabPoolParameter> AllPrefabPoolParameters;

    // A bad entry, or two pools of one type with the same Id, stops the load with a
    // ContentError naming the field.
    void Load(const engine::FieldReader& fields);
};
