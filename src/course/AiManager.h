// Run manager 2: the course's creatures and their behaviour. Keeps only its initialised flag
// until the course's AIs run; the run-scene driver makes and ticks it.
#pragma once

#include "run/BaseManager.h"

class AiManager final : public BaseManager {
public:
    void Awake() override { m_hasInit = false; }
    void Init() override { m_hasInit = true; }
    void Update() override {}
    void Reset() override { m_hasInit = false; }
};
