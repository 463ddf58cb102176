// The publisher's bridge: Init takes effect once, and the login reports leave their state.
#include "services/VarnokSDKService.h"

#include "support/BareGame.h"

#include <gtest/gtest.h>

namespace {

TEST(VarnokSDKServiceBridge, InitSetsTheFlagOnceAndLoginsLeaveTheirState) {
    BareGame game;
    EXPECT_FALSE(VarnokSDKService::Instance().IsInitialized);
    VarnokSDKService::Init();
    VarnokSDKService::Init();
    EXPECT_TRUE(VarnokSDKService::Instance().IsInitialized);

    EXPECT_EQ(VarnokSDKService::Instance().LoginState, AppLoginState::Logining);
    VarnokSDKService::OnLoginFail("denied");
    EXPECT_EQ(VarnokSDKService::Instance().LoginState, AppLoginState::LoginedFail);
    VarnokSDKService::OnLoginSuccess("ok");
    EXPECT_EQ(VarnokSDKService::Instance().LoginState, AppLoginState::LoginedSuccess);
}

} // namespace
