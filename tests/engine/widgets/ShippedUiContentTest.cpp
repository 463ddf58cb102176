// The UI toolkit on what the game ships: the atlases the build draws load through the
// engine's loader with the sprites the screens name, both fonts cover English and Chinese
// text, and every shipped Chinese text breaks between words at any width.
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineBreaking.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Runs a real engine on the shipped and generated content directories, with a temporary directory
// for its data. Each test gets its own engine, and the atlases, fonts and labels are used while it
// is alive.
class ShippedUiContent : public ::testing::Test {
protected:
    void SetUp() override {
        // Switched off before the engine is built, so that its start-up messages are covered too.
        engine::Log::SetEcho(false);
        engine::EngineSettings settings;
        settings.ContentRoot = TAGALONG_CONTENT_DIR;
        settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
        settings.DataPath = m_data.Path();
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
    }

    // Declared before the engine so that it is destroyed after it: the data directory outlives the
    // engine that was given its path.
    TempDir m_data;
    std::unique_ptr<engine::Engine> m_engine;
};

TEST_F(ShippedUiContent, GeneratedAtlasesLoadWithTheSpritesTheScreensName) {
    const auto common = engine::Atlas::Get("Atlas/Common");
    ASSERT_NE(common, nullptr);
    for (const char* name : {"button_big_1", "button_middle_4", "000", "074", "0", "7", "character_icon",
                             "ability_icon", "vending_icon", "poster"}) {
        // A missing name does not stop the loop, so one run lists every absent sprite.
        EXPECT_NE(common->FindSprite(name), nullptr) << name;
    }
    const engine::SpriteData* button = common->FindSprite("button_big_1");
    ASSERT_NE(button, nullptr);
    EXPECT_GT(button->Border.x, 0) << "buttons are sliced";
    const auto share = engine::Atlas::Get("Atlas/Share");
    ASSERT_NE(share, nullptr);
    // The name "000" is also looked up in Common above; each atlas has to hold its own.
    EXPECT_NE(share->FindSprite("000"), nullptr);
}

TEST_F(ShippedUiContent, BothFontsDrawLatinAndChineseGlyphs) {
    for (const char* name : {"Main", "Second"}) {
        const auto font = engine::Font::Get(name);
        ASSERT_NE(font, nullptr) << name;
        EXPECT_TRUE(font->Valid()) << name;
        // The two Chinese characters are one Simplified and one Traditional form, so a font
        // covering just one script fails.
        for (const char32_t codepoint : {U'A', U'g', U'开', U'戲'}) {
            const engine::Glyph& glyph = font->GetGlyph(codepoint);
            EXPECT_GT(glyph.Advance, 0.0f) << name << " U+" << std::hex << static_cast<unsigned>(codepoint);
        }
    }
}

// Every string of a text bank, at any depth.
void CollectTexts(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_string()) {
        out.push_back(node.get<std::string>());
    }
    // Iterating a plain JSON value yields that value itself once, so without the empty array a
    // string would recurse forever. For an object the loop visits the values, so keys are not
    // collected.
    for (const nlohmann::json& child : node.is_structured() ? node : nlohmann::json::array()) {
        CollectTexts(child, out);
    }
}

// Wrapped at widths from six to twenty characters, no line after the first starts with
// closing punctuation, nor holds a single character before it (a word's end, "切。").
TEST_F(ShippedUiContent, ChineseTextsBreakBetweenWordsAtEveryWidth) {
    constexpr float Size = 40.0f;
    auto* label = m_engine->GetWorld().CreateGameObject("Label")->AddComponent<engine::Label>();
    label->SetFontSize(Size);
    label->SetOverflow(engine::TextOverflow::Wrap);
    for (const char* bank : {"Simplified Chinese Text Bank.json", "Traditional Chinese Text Bank.json"}) {
        std::vector<std::string> texts;
        CollectTexts(nlohmann::json::parse(
                         std::ifstream(std::filesystem::path(TAGALONG_CONTENT_DIR) / "Localization" / bank)),
                     texts);
        // Guards against a bank that parses but yields few texts, where the loops below would pass
        // having checked almost nothing.
        ASSERT_GT(texts.size(), 100u) << bank;
        for (const std::string& text : texts) {
            label->SetText(text);
            for (int characters = 6; characters <= 20; characters += 2) {
                // Six characters at size 40 give a width of 241: the extra unit keeps rounding
                // from pushing the last full-width character to the next line.
                label->SetSize({Size * static_cast<float>(characters) + 1.0f, 1000.0f});
                for (int n = 1; n < label->LineCount(); ++n) {
                    const std::u32string_view line = label->LineText(n);
                    const bool closes = !line.empty() && engine::IsClosingPunctuation(line.front());
                    // For "切。" the first character is CJK and the rest is closing punctuation, so
                    // it counts as alone. A single character with no punctuation has size 1 and
                    // passes. The size test also comes first so that line[0] exists.
                    const bool alone =
                        line.size() >= 2 && !engine::IsClosingPunctuation(line[0]) &&
                        engine::IsCjk(line[0]) &&
                        std::all_of(line.begin() + 1, line.end(), engine::IsClosingPunctuation);
                    EXPECT_FALSE(closes || alone) << bank << ": \"" << text << "\" at " << characters
                                                  << " characters a line, line " << n;
                }
            }
        }
    }
}

} // namespace
