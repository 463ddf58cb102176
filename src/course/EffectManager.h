// Run manager 3: the course's effects. Keeps only its initialised flag until the
// course's effects run; the run-scene driver makes and ticks it.
#pragma once

#include "run/BaseManager.h"

class EffectManager final : public BaseManager {
public:
    void Awake() override { m_hasInit = false; }
    void Init() override { m_hasInit = true; }
    void Update() override {}
    void Reset() override { m_hasInit = false; }
};
