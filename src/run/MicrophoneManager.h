// Run manager 6: keeps only its initialised flag; the run has no microphone play.
#pragma once

#include "run/BaseManager.h"

class MicrophoneManager final : public BaseManager {
public:
    void Awake() override { m_hasInit = false; }
    void Init() override { m_hasInit = true; }
    void Update() override {}
    void Reset() override { m_hasInit = false; }
};
