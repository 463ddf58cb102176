// The label and picture widgets drawn through a hidden window on the shipped content, in
// traditional Chinese (the second font): a common text on two lines, a count-down, and a
// picture written into the poster area of the common atlas. The frame is saved as
// ui-widgets.png in the test build folder.
#include "CanvasPixels.h"
#include "WidgetGame.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "frame/GlobalLongConst.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/AutoCreateStaticLabel.h"
#include "ui/TimeCountDownLabel.h"
#include "ui/UiEduPosterTexture.h"
#include "ui/UiLabelList.h"

#include <gtest/gtest.h>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

const glm::vec4 Red{1, 0, 0, 1};
const glm::vec4 Blue{0, 0, 1, 1};

// Compares red, green and blue only, each within 0.05: a channel 12 steps of 255 off still passes,
// 13 steps do not.
bool Near(const glm::vec4& a, const glm::vec4& b) {
    return glm::all(glm::lessThanEqual(glm::abs(glm::vec3(a) - glm::vec3(b)), glm::vec3(0.05f)));
}

class WidgetScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        m_game = WidgetGame::OnHiddenWindow(LanguageType::TraditionalChinese, Width, Height);
        // Without a GL context the game stays null, and the window and root pointers with it; the
        // test body checks m_game before it uses them.
        if (!m_game) {
            return;
        }
        m_window = &m_game->Window();
        m_root = m_game->World().CreateGameObject("UiRoot");
        m_root->AddComponent<engine::UiRoot>();
    }

    engine::Label* Label(const std::string& name, glm::vec2 at, glm::vec2 size) {
        engine::Label* label = m_game->NewLabel(name, m_root);
        label->GetTransform()->SetLocalPosition({at, 0});
        label->SetSize(size);
        label->SetFontSize(64);
        return label;
    }

    int Count(const engine::Texture& shot, glm::vec2 center, glm::vec2 size,
              const std::function<bool(const glm::vec4&)>& test) {
        return uitest::CountCanvasPixels(shot, {Width, Height}, center, size, test);
    }

    engine::WindowBackend* m_window = nullptr;
    // Owns the engine that m_window and m_root point into, so neither may be used once this is
    // reset.
    std::unique_ptr<WidgetGame> m_game;
    engine::GameObject* m_root = nullptr;
};

TEST_F(WidgetScreenshot, LabelsAndAComposedPictureDraw) {
    if (!m_game) {
        return;
    }
    engine::Label* describe = Label("Describe", {0, 500}, {1000, 300});
    describe->GetGameObject()->AddComponent<AutoCreateStaticLabel>()->StaticLabelTextKey = "PartyDes1";

    engine::Label* time = Label("Time", {0, 150}, {1000, 120});
    auto* creator = time->GetGameObject()->AddComponent<AutoCreateDynamicLabel>();
    // Texts and numbers alternate, with a text at both ends: four texts around the three numbers
    // for hours, minutes and seconds.
    creator->Config.StaticLabelTextKeyArray = {"PartyTime1", "Hour", "Minute", "Second"};
    creator->Config.DynamicLabelTextTypeArray = {
        UiDynamicLabelTextType::intText, UiDynamicLabelTextType::intText, UiDynamicLabelTextType::intText};
    creator->Config.CacheLength = 3;
    TimeCountDownLabel countDown(time->GetGameObject());
    m_game->Step();
    UiLabelList::Current().UpdateLanguage();
    // 3723 seconds are 1 * 3600 + 2 * 60 + 3, hence the 1, 2 and 3 expected in the text below; the
    // constant turns seconds into the unit that Update takes.
    countDown.Update(3723 * GlobalLongConst::TimeTransParaSec);

    const std::shared_ptr<engine::Atlas> common = engine::Atlas::Get("Atlas/Common");
    const engine::SpriteData& area = *common->FindSprite("poster");
    TextureCache::Pixels picture;
    for (int row = 0; row < area.Height; ++row) {
        for (int column = 0; column < area.Width; ++column) {
            // Row 0 is the bottom row, so the first half of the rows makes the red lower half and
            // the rest the blue upper half. The loops fill the whole area because the view takes
            // only a picture of exactly its size.
            const bool lower = row < area.Height / 2;
            picture.insert(picture.end(),
                           {std::uint8_t(lower ? 255 : 0), 0, std::uint8_t(lower ? 0 : 255), 255});
        }
    }
    // The pixels go into the shared atlas, so the view can be a temporary: the sprite below draws
    // them from that same atlas.
    UiEduPosterTexture(common).ReplaceTexture(picture);
    engine::GameObject* posterObject = m_game->World().CreateGameObject("Poster", &m_root->GetTransform());
    // Centred at -450 and 600 high, the picture covers -750 to -150, and its two colours meet at
    // -450.
    posterObject->GetTransform().SetLocalPosition({0, -450, 0});
    auto* poster = posterObject->AddComponent<engine::Sprite>();
    poster->SetAtlas(common);
    poster->SetSpriteName("poster");
    poster->SetSize({600, 600});
    m_game->Step();

    const std::optional<engine::Texture> shot = m_window->Capture(m_window->Frame().Whole());
    ASSERT_TRUE(shot.has_value());
    // Saved before the checks, so that the picture is there to look at when one of them fails.
    shot->SavePng(std::filesystem::path(TAGALONG_CHILD_DIR) / "ui-widgets.png");

    EXPECT_EQ(describe->Text(), "各島的動物\n齊來比賽搶大獎！");
    EXPECT_EQ(describe->GetFont()->Name(), "Second");
    EXPECT_EQ(time->Text(), "派對倒數1時2分3秒");
    // The text is drawn near white, so a pixel counts as ink only with all three channels above
    // 0.8.
    const auto ink = [](const glm::vec4& c) { return c.x > 0.8f && c.y > 0.8f && c.z > 0.8f; };
    // The label is centred at 500, so its two lines are looked for 60 above and 60 below that.
    EXPECT_GT(Count(*shot, {0, 560}, {1000, 100}, ink), 300) << "the first line";
    EXPECT_GT(Count(*shot, {0, 440}, {1000, 100}, ink), 300) << "the second line";
    EXPECT_GT(Count(*shot, {0, 150}, {1000, 120}, ink), 300) << "the count-down";
    const auto red = [](const glm::vec4& c) { return Near(c, Red); };
    const auto blue = [](const glm::vec4& c) { return Near(c, Blue); };
    // The area runs from -730 to -470, 20 units inside the red half at top and bottom, which keeps
    // blended edges out. Comparing with a count that accepts every pixel asks for red throughout
    // without a fixed number.
    EXPECT_EQ(Count(*shot, {0, -600}, {560, 260}, red),
              Count(*shot, {0, -600}, {560, 260}, [](auto&) { return true; }))
        << "the picture's lower half, bottom row first";
    EXPECT_EQ(Count(*shot, {0, -300}, {560, 260}, blue),
              Count(*shot, {0, -300}, {560, 260}, [](auto&) { return true; }));
}

} // namespace
