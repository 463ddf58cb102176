// The UI toolkit on what the game ships: the atlases the build draws load through the
// engine's loader with the sprites the screens name, and both fonts cover English and
// Chinese text.
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Font.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ShippedUiContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::EngineSettings settings;
        settings.ContentRoot = TAGALONG_CONTENT_DIR;
        settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
        settings.DataPath = m_data.Path();
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
    }

    TempDir m_data;
    std::unique_ptr<engine::Engine> m_engine;
};

TEST_F(ShippedUiContent, GeneratedAtlasesLoadWithTheSpritesTheScreensName) {
    const auto common = engine::Atlas::Get("Atlas/Common");
    ASSERT_NE(common, nullptr);
    for (const char* name : {"button_big_1", "button_middle_4", "000", "074", "0", "7", "character_icon",
                             "ability_icon", "vending_icon", "poster"}) {
        EXPECT_NE(common->FindSprite(name), nullptr) << name;
    }
    const engine::SpriteData* button = common->FindSprite("button_big_1");
    ASSERT_NE(button, nullptr);
    EXPECT_GT(button->Border.x, 0) << "buttons are sliced";
    const auto share = engine::Atlas::Get("Atlas/Share");
    ASSERT_NE(share, nullptr);
    EXPECT_NE(share->FindSprite("000"), nullptr);
}

TEST_F(ShippedUiContent, BothFontsDrawLatinAndChineseGlyphs) {
    for (const char* name : {"Main", "Second"}) {
        const auto font = engine::Font::Get(name);
        ASSERT_NE(font, nullptr) << name;
        EXPECT_TRUE(font->Valid()) << name;
        for (const char32_t codepoint : {U'A', U'g', U'开', U'戲'}) {
            const engine::Glyph& glyph = font->GetGlyph(codepoint);
            EXPECT_GT(glyph.Advance, 0.0f) << name << " U+" << std::hex << static_cast<unsigned>(codepoint);
        }
    }
}

} // namespace
