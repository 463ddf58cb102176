/*
 * Checks locale matching, web address opening and screen settings without a real device. The
 * language check is a plain table with no fixture. The other two tests go through the engine's
 * static calls, then read the headless backend returned by Device() to see what reached it. Table
 * rows run under SCOPED_TRACE, so a failure names its input.
 */
#include "engine/Backend.h"
#include "engine/EngineFixture.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Language;

TEST(PlatformLanguage, LocalesMapToTheShippedLanguages) {
    struct Case {
        std::vector<std::string> Locales;
        Language Expected;
    };
    // The first locale decides: en-US ahead of zh-CN gives English. A script subtag outranks the
    // region, so zh-Hans-HK is Simplified while zh-HK is Traditional. Case and separator do not
    // matter, zha must not match as zh, and an empty list falls back to English.
    const std::vector<Case> cases = {
        {{"zh-CN"}, Language::ChineseSimplified},
        {{"zh_CN"}, Language::ChineseSimplified},
        {{"zh-Hans"}, Language::ChineseSimplified},
        {{"zh-Hans-HK"}, Language::ChineseSimplified},
        {{"zh-SG"}, Language::ChineseSimplified},
        {{"zh"}, Language::ChineseSimplified},
        {{"ZH-cn"}, Language::ChineseSimplified},
        {{"zh-TW"}, Language::ChineseTraditional},
        {{"zh-HK"}, Language::ChineseTraditional},
        {{"zh_MO"}, Language::ChineseTraditional},
        {{"zh-Hant"}, Language::ChineseTraditional},
        {{"zh-Hant-CN"}, Language::ChineseTraditional},
        {{"en-US", "zh-CN"}, Language::English},
        {{"zh-TW", "en-US"}, Language::ChineseTraditional},
        {{"ja-JP"}, Language::English},
        {{"zha"}, Language::English},
        {{""}, Language::English},
        {{}, Language::English},
    };
    for (const Case& c : cases) {
        // Calling front() on an empty vector is undefined, so the empty list gets its own label.
        SCOPED_TRACE(c.Locales.empty() ? "(none)" : c.Locales.front());
        EXPECT_EQ(engine::LanguageOfLocales(c.Locales), c.Expected);
    }
}

using PlatformTest = enginetest::EngineTest;

TEST_F(PlatformTest, OnlyWebAddressesOpen) {
    struct Case {
        std::string Url;
        bool Opens;
    };
    const std::vector<Case> cases = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https://example.com/a b", false},
    };
    engine::HeadlessBackend& device = Device();
    std::vector<std::string> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        EXPECT_EQ(engine::OpenURL(c.Url), c.Opens);
        if (c.Opens) {
            opened.push_back(c.Url);
        }
    }
    EXPECT_EQ(device.OpenedUrls(), opened);
    // With 9 addresses and 2 opened, 9 - 2 - 1 = 6 refusals are logged.
    EXPECT_EQ(engine::Log::Count("not opening"), cases.size() - opened.size() - 1)
        << "the empty address is quiet";
}

TEST_F(PlatformTest, TheScreenReportsTheBackendAndKeepsItselfOn) {
    Device().SetScreenSize(720, 1280);
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(engine::Screen::Height(), 1280);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    EXPECT_TRUE(Device().KeepScreenOn());
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    EXPECT_FALSE(Device().KeepScreenOn());
}

} // namespace
