// The local ad's count-down drawn through a hidden window on the shipped content, over the
// loading screen, in English and in simplified Chinese, and saved as
// screenshots/ad-countdown-<language>.png in the build folder. Chosen pixels and the areas of the text
// colours show the dim screen, the card, its title and the big number, and that the picture leaves with the
// ad.
#include "CanvasPixels.h"
#include "ShippedLayers.h"
#include "WidgetGame.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "services/AdManager.h"
#include "support/FrameShot.h"
#include "ui/UiLabelList.h"

#include <gtest/gtest.h>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

struct Language {
    LanguageType Type;
    const char* Name;
};

class AdCountDownScreenshot : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        m_game = WidgetGame::OnHiddenWindow(GetParam().Type, Width, Height);
        if (m_game) {
            m_window = &m_game->Window();
        }
    }

    engine::Texture Shot(const std::string& name = "") {
        if (name.empty()) {
            return CaptureFrame(*m_window);
        }
        return CaptureFrame(*m_window, std::filesystem::path(TAGALONG_CHILD_DIR).parent_path() /
                                           "screenshots" / (name + "-" + GetParam().Name + ".png"));
    }

    // The pixel at a canvas point (1080 x 1920 units, origin at the centre, y up).
    static glm::vec4 At(const engine::Texture& shot, glm::vec2 point) {
        const glm::vec2 pixel =
            point * (static_cast<float>(Width) / 1080.0f) + glm::vec2(Width, Height) * 0.5f;
        return shot.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    static int Count(const engine::Texture& shot, glm::vec2 center, glm::vec2 size,
                     const std::function<bool(const glm::vec4&)>& test) {
        return uitest::CountCanvasPixels(shot, {Width, Height}, center, size, test);
    }
    static bool Light(const glm::vec4& c) { return c.x > 0.85f && c.y > 0.85f && c.z > 0.8f; }
    static bool Ink(const glm::vec4& c) { return c.x < 0.35f && c.y < 0.35f && c.z < 0.45f; }
    static bool Orange(const glm::vec4& c) { return c.x > 0.7f && c.y > 0.25f && c.y < 0.6f && c.z < 0.3f; }

    engine::WindowBackend* m_window = nullptr;
    std::unique_ptr<WidgetGame> m_game;
};

TEST_P(AdCountDownScreenshot, TheCardShowsTheSecondsLeftOverTheScreens) {
    if (!m_game) {
        return;
    }
    engine::GameObject* loading = uitest::BuildShippedLayer(m_game->World(), "LoadingLayer");
    loading->SetActive(true);
    engine::GameObject* countDown =
        engine::SceneBuilder::Instantiate(m_game->World(), uitest::ShippedLayerTree("AdCountDown"),
                                          "AppLoaddingScene", loading->GetTransform().Parent());
    m_game->Step();
    UiLabelList::Current().UpdateLanguage();
    m_game->Step();
    const engine::Texture before = Shot();

    AdManager::PlayHZIncentivizedAd();
    AdManager::Tick(0.5f);
    m_game->Step();
    const engine::Texture shot = Shot("ad-countdown");
    engine::Label* title = countDown->FindChild("Picture/Title")->GetComponent<engine::Label>();
    engine::Label* seconds = countDown->FindChild("Picture/Seconds")->GetComponent<engine::Label>();
    EXPECT_EQ(title->Text(), m_game->Bank().GetStaticLabelText(UiStaticLabelTextType::Ad));
    EXPECT_EQ(seconds->Text(), "3");

    for (const glm::vec2 point :
         {glm::vec2{-450, 700}, glm::vec2{300, -700}, glm::vec2{0, 800}, glm::vec2{-440, -600}}) {
        const glm::vec4 was = At(before, point);
        const glm::vec4 dim = At(shot, point);
        EXPECT_GT(was.x + was.y + was.z, 0.6f) << "the loading screen shows behind";
        EXPECT_LT(dim.x + dim.y + dim.z, 0.4f * (was.x + was.y + was.z) + 0.05f) << "dimmed";
    }
    // Under the card, where the loading screen's tip box stands once a tip shows: with no
    // tip there is no box, only the screen's sky.
    EXPECT_GT(At(before, {-440, -600}).z, 0.5f) << "no empty dark box under the card";
    EXPECT_TRUE(Light(At(shot, {-300, -250}))) << "the card";
    EXPECT_TRUE(Light(At(shot, {300, 250}))) << "the card";
    EXPECT_GT(Count(shot, {0, 180}, {640, 150}, Ink), 40) << "the title";
    EXPECT_GT(Count(shot, {0, -90}, {640, 320}, Orange), 300) << "the big number";
    EXPECT_LE(title->PrintedSize().x, 640.0f);
    EXPECT_LE(title->PrintedSize().y, 150.0f);
    EXPECT_LE(seconds->PrintedSize().y, 320.0f);

    AdManager::Tick(3.0f);
    m_game->Step();
    const engine::Texture after = Shot();
    EXPECT_EQ(At(after, {-450, 700}), At(before, {-450, 700})) << "the picture left with the ad";
    EXPECT_EQ(At(after, {0, 0}), At(before, {0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Languages, AdCountDownScreenshot,
                         testing::Values(Language{LanguageType::English, "en"},
                                         Language{LanguageType::SimpleChinese, "zh"}),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
