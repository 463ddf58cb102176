// The bridge to the publisher's service: an initialised flag set once at the end of
// start-up, kept by the running game.
#pragma once

#include "frame/context/GameContext.h"

class VarnokSDKService {
public:
    static VarnokSDKService& Instance() { return GameContext::Current().Get<VarnokSDKService>(); }
    static void Init() { Instance().IsInitialized = true; }

    bool IsInitialized = false;
};
