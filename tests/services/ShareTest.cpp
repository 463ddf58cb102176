// Sharing: the character area of the share pause on real phone sizes, and a share that
// writes its PNG into the data folder and reports its completion on the bus.
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "frame/GameService.h"
#include "frame/Util.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/config/ExternalPageConfig.h"
#include "frame/context/GameContext.h"
#include "services/ShareManager.h"
#include "support/BareGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Checks sharing from the captured rectangle to the reports posted at its end. The first test is
// plain arithmetic on screen sizes. The two on a BareGame either share without a picture or call
// the GameService reports directly, while ShareOnScreen boots a hidden window with a camera so
// that a share has pixels to write to share.png. ShareResults has to be on the bus before the
// share starts, because it counts posts as they arrive.
TEST(ShareCharacterArea, IsTheCentredCanvasAreaCutToTheScreen) {
    struct Case {
        int Width;
        int Height;
        engine::PixelRect Expected;
    };
    // The 1440 x 2560 row fits rounding the edges, not the size: at a scale of 2560 / 1920 = 1.333
    // the left edge 186.67 becomes 187 and the right edge 1253.33 becomes 1253, so the width is
    // 1066, not 1067.
    const Case cases[] = {
        {1080, 1920, {140, 340, 800, 1400}},
        {1440, 2560, {187, 453, 1066, 1867}},
        // Narrower than the canvas: the area would start left of the screen.
        {720, 1920, {0, 340, 720, 1400}},
        {180, 480, {0, 85, 180, 350}},
    };
    for (const Case& c : cases) {
        const engine::PixelRect rect = ShareManager::CharacterCaptureRect(c.Width, c.Height);
        const std::string screen = std::to_string(c.Width) + " x " + std::to_string(c.Height);
        EXPECT_EQ(rect.X, c.Expected.X) << screen;
        EXPECT_EQ(rect.Y, c.Expected.Y) << screen;
        EXPECT_EQ(rect.Width, c.Expected.Width) << screen;
        EXPECT_EQ(rect.Height, c.Expected.Height) << screen;
    }
}

// Counts the share results posted.
struct ShareResults {
    // The bus is handed this object's address, so the object must stay where it is for as long as
    // messages may be posted.
    explicit ShareResults(INotificationCenter& bus) {
        bus.AddEventHandler(MessageType::FinishSharePoster, EventHandler::Of<&ShareResults::OnDone>(this));
        bus.AddEventHandler(MessageType::CancelSharePoster, EventHandler::Of<&ShareResults::OnCancel>(this));
    }
    void OnDone() { ++Done; }
    void OnCancel() { ++Cancelled; }
    int Done = 0;
    int Cancelled = 0;
};

// With no scene opened there is no camera to capture, and the share must still end in exactly one
// report. The counts are read straight after the call, so that report has to come before
// ShareImage returns.
TEST(ShareWithoutPicture, IsCancelledAndWritesNothing) {
    BareGame game;
    ShareResults results(game.Bus());
    GameService::ShareImage("Zindoro", ShareManager::CaptureCharacterCamera());
    EXPECT_EQ(results.Done, 0);
    EXPECT_EQ(results.Cancelled, 1);
    EXPECT_FALSE(std::filesystem::exists(game.Engine().DataPath() / "share.png"));
}

TEST(GameServiceReports, CallTheirHooksAndPostTheirMessages) {
    BareGame game;
    ShareResults results(game.Bus());
    int doneHooks = 0;
    std::string loginError;
    GameService::Hooks().ShareImageDone = [&] { ++doneHooks; };
    // Assigning to the string copies the text, so it can be compared after the view passed to the
    // hook has ended.
    GameService::Hooks().LoginError = [&](std::string_view message) { loginError = message; };

    GameService::OnShareImageDone();
    GameService::OnShareImageCancel();
    EXPECT_EQ(doneHooks, 1);
    EXPECT_EQ(results.Done, 1);
    EXPECT_EQ(results.Cancelled, 1);

    GameService::OnLoginSuccess();
    EXPECT_TRUE(GameService::LoginGCSuccess());
    // The error comes after a success on purpose: it has to take the login flag back, not merely
    // leave it unset.
    GameService::OnLoginError("no account");
    EXPECT_FALSE(GameService::LoginGCSuccess());
    EXPECT_EQ(loginError, "no account");
    EXPECT_FALSE(GameService::IsAvailable());
    EXPECT_FALSE(GameService::IsSupportReplay());

    const auto& device = dynamic_cast<engine::HeadlessBackend&>(game.Engine().Device());
    GameService::OnOldShowEvaluateView("rate us");
    EXPECT_TRUE(device.OpenedUrls().empty()) << "the shipped configuration names no store page";
    ExternalPageConfig pages;
    pages.StorePage = "https://example.com/store";
    // The same call now opens a page, so the configuration must be looked up when the call is made
    // and not kept from the first one.
    GameContext::Current().Emplace<ExternalPageConfig>(pages);
    GameService::OnOldShowEvaluateView("rate us");
    ASSERT_EQ(device.OpenedUrls().size(), 1u);
    EXPECT_EQ(device.OpenedUrls()[0], "https://example.com/store");
}

class ShareOnScreen : public enginetest::EngineTest {
protected:
    // These are the sizes of the last row of the area test: 480 / 1920 = 0.25 gives 1400 * 0.25 =
    // 350 rows, and 800 * 0.25 = 200 columns are cut to the 180 of the screen.
    static constexpr int Width = 180;
    static constexpr int Height = 480;

    void SetUp() override {
        EngineTest::SetUp();
        if (!BootOnHiddenWindow(Width, Height)) {
            return;
        }
        Test().AttachContext();
        // The plain blue background gives the captured picture a known colour, which the test
        // looks for in the file.
        World().CreateGameObject("Camera")->AddComponent<engine::Camera>()->SetBackgroundColor(
            {0.0f, 0.0f, 1.0f, 1.0f});
        Step();
    }
    std::filesystem::path SharedFile() { return Engine().DataPath() / "share.png"; }
};

TEST_F(ShareOnScreen, WritesThePictureAndReportsItDoneEachTime) {
    ShareResults results(GameContext::Current().Bus());
    GameService::ShareImage("Zindoro", ShareManager::CaptureCharacterCamera());
    EXPECT_EQ(results.Done, 1);
    EXPECT_EQ(results.Cancelled, 0);
    std::shared_ptr<engine::Texture> shared = engine::Texture::Load(SharedFile());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Width(), 180);
    EXPECT_EQ(shared->Height(), 350);
    EXPECT_EQ(shared->GetPixel(0, 0), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));

    // The full screen is 480 rows high against 350 for the character area, so the height read back
    // tells which of the two shares the file holds.
    GameService::ShareImage("Zindoro", Util::CaptureScreenshotAll());
    EXPECT_EQ(results.Done, 2);
    shared = engine::Texture::Load(SharedFile());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Height(), Height) << "the second share writes over the first";
}

} // namespace
