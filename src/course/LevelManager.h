// Run manager 4: the course's level layers. Keeps only its initialised flag until
// the course's levels are built; the run-scene driver makes and ticks it.
#pragma once

#include "run/BaseManager.h"

class LevelManager final : public BaseManager {
public:
    void Awake() override { m_hasInit = false; }
    void Init() override { m_hasInit = true; }
    void Update() override {}
    void Reset() override { m_hasInit = false; }
};
