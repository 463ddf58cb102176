/*
 * Changes the one instance held by the game context: Init raises its flag once, while each login
 * report overwrites the state and drops its message.
 */
#include "services/VarnokSDKService.h"

void VarnokSDKService::Init() {
    VarnokSDKService& service = Instance();
    if (service.IsInitialized) {
        return;
    }
    service.IsInitialized = true;
}

void VarnokSDKService::OnLoginSuccess(std::string_view message) {
    static_cast<void>(message);
    Instance().LoginState = AppLoginState::LoginedSuccess;
}

void VarnokSDKService::OnLoginFail(std::string_view message) {
    static_cast<void>(message);
    Instance().LoginState = AppLoginState::LoginedFail;
}
