// The splash, the loading screen with a tip and the hub tutorial's pointer over the
// player's island drawn through a hidden window on the shipped content, in English and in
// simplified Chinese, and saved as loading-<screen>-<language>.png in the test build folder.
// Chosen pixels and the area of the text's colour show that each part drew where the player
// expects it: the logo with the game's name, the loading dots swelling in turn, no tip box
// before its tip, a hand with a thumb.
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

#include <array>
#include <gtest/gtest.h>

namespace {

// The window is exactly half the 1080 x 1920 canvas, so one pixel covers two canvas units. At
// scales both axes by Width / 1080, so Width and Height must keep the canvas's proportions.
constexpr int Width = 540;
constexpr int Height = 960;
// Frames of a fixed length, so that the splash's animation stands where the frame count says.
constexpr double FrameSeconds = 1.0 / 60.0;

// Name goes into the picture's file name and into the test's name, so it has to be unique and made
// of characters GoogleTest accepts there.
struct Language {
    LanguageType Type;
    const char* Name;
};

class LoadingScreenshot : public ::testing::TestWithParam<Language> {
protected:
    // OnHiddenWindow can come back empty. The window pointer then stays null and each test returns
    // at its first check, before it draws anything.
    void SetUp() override {
        m_game = WidgetGame::OnHiddenWindow(GetParam().Type, Width, Height, FrameSeconds);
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
        // Halves the canvas point and moves the origin to the corner: {0, 640} becomes pixel (270,
        // 800), and {-235, 220} becomes (152.5, 590), which the casts cut to (152, 590). Points
        // must lie inside the canvas, as nothing is clamped here.
        const glm::vec2 pixel =
            point * (static_cast<float>(Width) / 1080.0f) + glm::vec2(Width, Height) * 0.5f;
        return shot.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    static int Count(const engine::Texture& shot, glm::vec2 center, glm::vec2 size,
                     const std::function<bool(const glm::vec4&)>& test) {
        return uitest::CountCanvasPixels(shot, {Width, Height}, center, size, test);
    }

    static bool Light(const glm::vec4& c) { return c.x > 0.85f && c.y > 0.85f && c.z > 0.85f; }
    // Blue may go a little higher than red and green, so dark navy still counts: the tutorial
    // message's colour of 0.17, 0.18, 0.26 passes. Middle tones, such as the soft edges of
    // letters, are neither Dark nor Light.
    static bool Dark(const glm::vec4& c) { return c.x < 0.3f && c.y < 0.3f && c.z < 0.35f; }
    bool Chinese() const { return GetParam().Type == LanguageType::SimpleChinese; }

    // Borrowed from m_game, which owns the window; null when there is no game.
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
    // Sixty frames of 1/60 s put the splash one second into its animation.
    m_game->Step(60);
    const engine::Texture shot = Shot("splash");

    // The tile's top, above the animals' heads.
    const glm::vec4 logo = At(shot, {0, 640});
    // Both languages are read at the same point. Comparing red with blue, rather than with a fixed
    // colour, leaves room for shading while still telling the two logos apart.
    if (Chinese()) {
        EXPECT_GT(logo.x, logo.z + 0.3f) << "the red logo";
    } else {
        EXPECT_GT(logo.z, logo.x + 0.3f) << "the blue logo";
    }
    EXPECT_GT(Count(shot, {0, 268}, {440, 110}, Light), 400) << "the game's name on the logo's ribbon";
    const glm::vec4 ribbon = At(shot, {-235, 220});
    // Compares the sums of the three channels, so the ribbon must be darker than the tile whatever
    // the hue of the language's logo.
    EXPECT_LT(ribbon.x + ribbon.y + ribbon.z, logo.x + logo.y + logo.z - 0.3f)
        << "the ribbon, deeper than the tile";
    const glm::vec4 dot = At(shot, {0, -560});
    EXPECT_GT(dot.x, 0.9f) << "the gold loading dot";
    EXPECT_LT(dot.z, 0.4f);
    // The centre and a point near the lower left corner are compared with each other, so no
    // background colour is written into the test. It does need a backdrop of one even colour.
    EXPECT_EQ(At(shot, {0, 0}), At(shot, {-500, -900})) << "the middle shows what lies behind the splash";
}

// Measures the gold area of each dot over 36 frames, then compares the smallest area with the
// largest for the swelling and the frames of the largest for the order.
TEST_P(LoadingScreenshot, TheLoadingDotsSwellInTurnUntilTheSplashGoes) {
    if (!m_game) {
        return;
    }
    engine::GameObject* root = uitest::BuildShippedLayer(m_game->World(), "AppLoadingLayer");
    AppLoadingUiLayer splash(ConfigOf(UiLayerType::AppLoadingLayer, root));
    m_game->Step();
    splash.Show();
    const auto gold = [](const glm::vec4& c) { return c.x > 0.9f && c.y > 0.65f && c.z < 0.4f; };
    // While the logo plays in, and long after its animation has ended (the first scene can
    // take longer to load than the logo takes to show).
    for (const int skip : {6, 240}) {
        // The skips add up: the first window starts 6 frames after Show, the second after 6 + 36 +
        // 240 = 282 frames.
        m_game->Step(skip);
        std::array<int, 3> least{};
        std::array<int, 3> most{};
        std::array<int, 3> biggestAt{};
        // Larger than the whole picture of 540 x 960 = 518400 pixels, so the first frame measured
        // replaces it.
        least.fill(1 << 30);
        for (int frame = 0; frame < 36; ++frame) {
            m_game->Step();
            const engine::Texture shot = CaptureFrame(*m_window);
            for (int i = 0; i < 3; ++i) {
                // The boxes are centred at x = -100, 0 and 100. A size of 98 stays just under that
                // spacing, so a dot is not counted in its neighbour's box.
                const int area =
                    Count(shot, {-100.0f + 100.0f * static_cast<float>(i), -560}, {98, 98}, gold);
                least[i] = std::min(least[i], area);
                // The strict comparison keeps the first frame of the peak when several frames
                // share the largest area.
                if (area > most[i]) {
                    most[i] = area;
                    biggestAt[i] = frame;
                }
            }
        }
        for (int i = 0; i < 3; ++i) {
            // The largest area must be more than half as big again as the smallest: with a least
            // of 200 pixels, the most has to exceed 300.
            EXPECT_GT(most[i], least[i] * 3 / 2) << "dot " << i << " swells " << skip << " frames in";
        }
        // Frames from peak a to peak b, taking the 36 frames as a cycle: from 30 to 6 gives (6 -
        // 30 + 36) % 36 = 12. Without the added 36 the remainder could be negative.
        const auto after = [](int a, int b) { return (b - a + 36) % 36; };
        // A lag of 12 frames, a third of the cycle, sits in the middle of the allowed 7 to 17.
        // Dots swelling in the opposite order would lag by 24 and fail.
        EXPECT_GT(after(biggestAt[0], biggestAt[1]), 6) << "the middle dot swells after the left one";
        EXPECT_LT(after(biggestAt[0], biggestAt[1]), 18);
        EXPECT_GT(after(biggestAt[1], biggestAt[2]), 6) << "the right dot swells after the middle one";
        EXPECT_LT(after(biggestAt[1], biggestAt[2]), 18);
    }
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
    m_game->Step();
    // The test calls Update itself. This first call comes before the clock is moved on, so the
    // opening picture must still be without a tip.
    loading.Update();
    const engine::Texture opening = Shot("opening");
    // The area searched for the box is wider and higher than the text's 860 x 230, so a stray edge
    // of an empty panel is caught too.
    EXPECT_EQ(Count(opening, {0, -600}, {960, 320}, Dark), 0) << "no empty tip box before the first tip";
    EXPECT_EQ(Count(opening, {0, -600}, {860, 230}, Light), 0);

    // Moves the clock on by about 1.2 times TimeTransParaSec without running frames, so the next
    // Update finds the wait for the tip already over.
    m_game->Clock().Advance(GlobalLongConst::TimeTransParaSec + GlobalLongConst::TimeTransParaSec / 5);
    loading.Update();
    ASSERT_NE(loading.Tip()->GetLabel().Text(), "");
    m_game->Step(2);
    const engine::Texture shot = Shot("tip");

    EXPECT_GT(Count(shot, {0, -600}, {860, 230}, Light), 60) << "the tip's text";
    // The limits are the text area's 860 x 230 plus one unit of tolerance.
    EXPECT_LT(loading.Tip()->GetLabel().PrintedSize().x, 861.0f) << "the tip fits its panel";
    EXPECT_LT(loading.Tip()->GetLabel().PrintedSize().y, 231.0f);
    // The text area ends at x = -430, so this point lies on the panel beside the text and cannot
    // hit a letter.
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
    // Makes a sprite from the loading atlas under the given parent and returns its object, so that
    // the caller can place it or change it further.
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
    // Depths set what covers what: backdrop 0, island 1, hand 3, bubble 4 and the message's text
    // 5. A bubble above 5 would hide the text.
    sprite("Backdrop", root, "loading_bg", {1200, 2134}, 0);
    // The player's island, where the hand points.
    sprite("Island", root, "island", {420, 262}, 1)->GetTransform().SetLocalPosition({-44, -50, 0});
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
    // The message arrives as the one dynamic string. The check that the label equals the bank's
    // text holds only if the two "Null" keys add nothing to it.
    creator->Config.StaticLabelTextKeyArray = {"Null", "Null"};
    creator->Config.DynamicLabelTextTypeArray = {UiDynamicLabelTextType::stringText};
    // As a child of the message, the bubble is centred on it and is shown and hidden with it.
    engine::GameObject* bubble = sprite("Bubble", message->GetGameObject(), "bubble", {880, 260}, 4);
    bubble->GetComponent<engine::Sprite>()->SetType(engine::SpriteType::Sliced);
    const engine::PartBinder parts(pointer, "tutorial pointer");
    TutorialPanel panel(parts);
    parts.Check();
    m_game->Step();
    UiLabelList::Current().UpdateLanguage();
    panel.Show(6);
    // Puts the centre of the hand at {0, -120}, which the glove, finger and thumb points below are
    // measured from; the message stays at y = -420.
    panel.Update({0, -120, 0});
    m_game->Step();
    const engine::Texture shot = Shot("tutorial");

    EXPECT_EQ(message->Text(), m_game->Bank().GetTutorialMessage(6));
    EXPECT_GT(Count(shot, {0, -420}, {800, 200}, Dark), 25) << "the message's text";
    EXPECT_LT(message->PrintedSize().x, 801.0f);
    EXPECT_TRUE(Light(At(shot, {0, -120}))) << "the white glove";
    // This point is 40 left of and 66 above the hand's centre. Together with the dark point almost
    // straight above the centre it proves the finger's slant.
    EXPECT_TRUE(Light(At(shot, {-40, -54}))) << "the index finger, leaning to the left";
    EXPECT_TRUE(Light(At(shot, {-66, -131}))) << "the thumb, out at the side";
    EXPECT_FALSE(Light(At(shot, {4, -36}))) << "no finger straight up";
    // The hand's picture reaches left to x = -110 and the island to x = -254, so this point shows
    // the island uncovered.
    const glm::vec4 grass = At(shot, {-130, -30});
    EXPECT_GT(grass.y, grass.x + 0.2f) << "the island's grass at the fingertip";
    // The bubble's left edge is at x = -440 and the message's area starts at -400, so the point is
    // inside the bubble at the very border of the text.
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
