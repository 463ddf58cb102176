// The splash, the loading screen with a tip and the hub tutorial's pointer drawn through a
// hidden window on the shipped content, in English and in simplified Chinese, and saved as
// loading-<screen>-<language>.png in the test build folder. Chosen pixels and the area of
// the text's colour show that each part drew where the player expects it.
#include "CanvasPixels.h"
#include "ShippedLayers.h"
#include "WidgetGame.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/GlobalLongConst.h"
#include "support/FrameShot.h"
#include "ui/AppLoadingUiLayer.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/LoadingUiLayer.h"
#include "ui/TutorialPanel.h"
#include "ui/UiLabelList.h"

#include <gtest/gtest.h>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

struct Language {
    LanguageType Type;
    const char* Name;
};

class LoadingScreenshot : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        m_game = WidgetGame::OnHiddenWindow(GetParam().Type, Width, Height);
        if (m_game) {
            m_window = &m_game->Window();
        }
    }

    UiLayerConfig ConfigOf(UiLayerType type, engine::GameObject* root) const {
        UiLayerConfig config;
        config.Type = type;
        config.LayerTransform = &root->GetTransform();
        return config;
    }

    // Saves the frame as loading-<screen>-<language>.png.
    engine::Texture Shot(const std::string& screen) {
        return CaptureFrame(*m_window, std::filesystem::path(TAGALONG_CHILD_DIR) /
                                           ("loading-" + screen + "-" + GetParam().Name + ".png"));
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

    static bool Light(const glm::vec4& c) { return c.x > 0.85f && c.y > 0.85f && c.z > 0.85f; }
    static bool Dark(const glm::vec4& c) { return c.x < 0.3f && c.y < 0.3f && c.z < 0.35f; }
    bool Chinese() const { return GetParam().Type == LanguageType::SimpleChinese; }

    engine::WindowBackend* m_window = nullptr;
    std::unique_ptr<WidgetGame> m_game;
};

TEST_P(LoadingScreenshot, TheSplashShowsTheLogoOfItsLanguage) {
    if (!m_game) {
        return;
    }
    engine::GameObject* root = uitest::BuildShippedLayer(m_game->World(), "AppLoadingLayer");
    AppLoadingUiLayer splash(ConfigOf(UiLayerType::AppLoadingLayer, root));
    m_game->Step();
    splash.Show();
    m_game->Step(60);
    const engine::Texture shot = Shot("splash");

    const glm::vec4 logo = At(shot, {-120, 520});
    if (Chinese()) {
        EXPECT_GT(logo.x, logo.z + 0.3f) << "the red logo";
    } else {
        EXPECT_GT(logo.z, logo.x + 0.3f) << "the blue logo";
    }
    const glm::vec4 dot = At(shot, {0, -560});
    EXPECT_GT(dot.x, 0.9f) << "the gold loading dot";
    EXPECT_LT(dot.z, 0.4f);
    EXPECT_EQ(At(shot, {0, 0}), At(shot, {-500, -900})) << "the middle shows what lies behind the splash";
}

TEST_P(LoadingScreenshot, TheLoadingScreenShowsATipUnderTheSaucer) {
    if (!m_game) {
        return;
    }
    engine::GameObject* root = uitest::BuildShippedLayer(m_game->World(), "LoadingLayer");
    LoadingUiLayer loading(ConfigOf(UiLayerType::LoadingLayer, root));
    m_game->Step();
    UiLabelList::Current().UpdateLanguage();
    loading.Show();
    m_game->Clock().Advance(GlobalLongConst::TimeTransParaSec + GlobalLongConst::TimeTransParaSec / 5);
    loading.Update();
    ASSERT_NE(loading.Tip()->GetLabel().Text(), "");
    m_game->Step(2);
    const engine::Texture shot = Shot("tip");

    EXPECT_GT(Count(shot, {0, -600}, {860, 230}, Light), 60) << "the tip's text";
    EXPECT_LT(loading.Tip()->GetLabel().PrintedSize().x, 861.0f) << "the tip fits its panel";
    EXPECT_LT(loading.Tip()->GetLabel().PrintedSize().y, 231.0f);
    const glm::vec4 panel = At(shot, {-440, -600});
    EXPECT_TRUE(Dark(panel)) << "the tip's panel";
    const glm::vec4 hull = At(shot, {-340, 540});
    EXPECT_GT(hull.x, hull.y + 0.15f) << "the saucer's purple hull";
    EXPECT_GT(hull.z, hull.y + 0.15f);
    const glm::vec4 grass = At(shot, {170, 50});
    EXPECT_GT(grass.y, grass.x + 0.2f) << "the island's grass";
}

TEST_P(LoadingScreenshot, TheTutorialPointerShowsItsMessage) {
    if (!m_game) {
        return;
    }
    engine::World& world = m_game->World();
    engine::GameObject* root = world.CreateGameObject("UI Root");
    root->AddComponent<engine::UiRoot>();
    const std::shared_ptr<engine::Atlas> art = engine::Atlas::Get("Atlas/Loading");
    const auto sprite = [&](const std::string& name, engine::GameObject* parent, const std::string& look,
                            glm::vec2 size, int depth) {
        engine::GameObject* object = world.CreateGameObject(name, &parent->GetTransform());
        auto* picture = object->AddComponent<engine::Sprite>();
        picture->SetAtlas(art);
        picture->SetSpriteName(look);
        picture->SetSize(size);
        picture->SetDepth(depth);
        return object;
    };
    sprite("Backdrop", root, "loading_bg", {1200, 2134}, 0);
    engine::GameObject* pointer = world.CreateGameObject("Pointer", &root->GetTransform());
    sprite("Hand", pointer, "hand", {220, 220}, 3);
    engine::Label* message = m_game->NewLabel("Message", pointer);
    message->GetTransform()->SetLocalPosition({0, -420, 0});
    message->SetSize({800, 200});
    message->SetFontSize(56);
    message->SetOverflow(engine::TextOverflow::Wrap);
    message->SetColor({0.17f, 0.18f, 0.26f, 1});
    message->SetDepth(5);
    auto* creator = message->GetGameObject()->AddComponent<AutoCreateDynamicLabel>();
    creator->Config.StaticLabelTextKeyArray = {"Null", "Null"};
    creator->Config.DynamicLabelTextTypeArray = {UiDynamicLabelTextType::stringText};
    engine::GameObject* bubble = sprite("Bubble", message->GetGameObject(), "bubble", {880, 260}, 4);
    bubble->GetComponent<engine::Sprite>()->SetType(engine::SpriteType::Sliced);
    const engine::PartBinder parts(pointer, "tutorial pointer");
    TutorialPanel panel(parts);
    parts.Check();
    m_game->Step();
    UiLabelList::Current().UpdateLanguage();
    panel.Show(6);
    panel.Update({0, -120, 0});
    m_game->Step();
    const engine::Texture shot = Shot("tutorial");

    EXPECT_EQ(message->Text(), m_game->Bank().GetTutorialMessage(6));
    EXPECT_GT(Count(shot, {0, -420}, {800, 200}, Dark), 25) << "the message's text";
    EXPECT_LT(message->PrintedSize().x, 801.0f);
    EXPECT_TRUE(Light(At(shot, {0, -120}))) << "the white glove";
    const glm::vec4 edge = At(shot, {-400, -420});
    EXPECT_TRUE(Light(edge) || edge.x > 0.9f) << "the bubble behind the message";
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadingScreenshot,
                         testing::Values(Language{LanguageType::English, "en"},
                                         Language{LanguageType::SimpleChinese, "zh"}),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
