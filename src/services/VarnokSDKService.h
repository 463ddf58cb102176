// The bridge to the publisher's service: an initialised flag set once at the end of start-up.
#pragma once

class VarnokSDKService {
public:
    static void Init() { IsInitialized = true; }
    static inline bool IsInitialized = false;
};
