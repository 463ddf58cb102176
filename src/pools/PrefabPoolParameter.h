// One pooled object of the pool configuration: the template, the spawn pool that holds
// its pool, its count and flags. Read from the scene with PoolManager.Config and kept
// read-only for the scene's life; the pool built from it keeps a reference to it.
#pragma once

#include "frame/types/ObjectType.h"

#include <string>

namespace engine {
class FieldReader;
}

struct PrefabPoolParameter {
    // The most copies one pool makes when it is built. The largest shipped pool (the coins)
    // holds 78 and the level check asks each pool for what the layers show at once; a
    // thousand leaves room for busier levels while a scene still builds in a few seconds.
    static constexpr int MaxContainNumber = 1000;

    // The pool's name, the name of every copy and the key callers spawn by; unique within
    // its type.
    std::string Id;
    ObjectType BelongType = ObjectType::Landforms;
    // The asset path of the prefab that is copied ("Prefab/Effect/hitEffect").
    std::string ContainPrefab;
    // Copies that return themselves: a group's bulk removal leaves them alone.
    bool SelfDestory = false;
    // The pool grows when no copy is free; otherwise its size is fixed.
    bool AutoEnsureNumber = false;
    bool RandomName = false;
    // Free copies wait under "PoolRoot" instead of their spawn pool's object.
    bool ShowShadow = false;
    // Copies made when the pool is built.
    int ContainNumber = 0;
    // Where the entry was read ("content/Scenes/RunScene.json object 'PoolManager'...
    // .AllPrefabPoolParameters[4]"), for the checks that refuse it later.
    std::string Source;

    // A template that is not a prefab of the content, or a count below 0 or above
    // MaxContainNumber, stops the load with a ContentError naming the field.
    void Load(const engine::FieldReader& fields);
};
