// The bridge to the publisher's service: an initialised flag set by the first Init at the
// end of start-up, and the login state its login reports leave. Kept by the running game.
#pragma once

#include "frame/context/GameContext.h"

#include <string_view>

enum class AppLoginState { Logining, LoginedSuccess, LoginedFail };

class VarnokSDKService {
public:
    static VarnokSDKService& Instance() { return GameContext::Current().Get<VarnokSDKService>(); }
    // The first call sets IsInitialized; later calls do nothing.
    static void Init();
    static void OnLoginSuccess(std::string_view message);
    static void OnLoginFail(std::string_view message);

    bool IsInitialized = false;
    AppLoginState LoginState = AppLoginState::Logining;
};
