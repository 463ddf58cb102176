/*
 * Runs the game on a hidden SDL window, captures its frames and checks how its labels print. The
 * constructor opens the window, sets the locale and then builds the game with the window as its
 * device, while m_window stays behind as a plain pointer for Shot. With DrawOnlyShots the device
 * is an UndrawnWindow around that window, whose Present only sizes the cameras, and Shot makes the
 * real window draw first. If no window opens, m_game stays null, so callers check Ready() before
 * using the game. The label checks read sizes from the labels themselves and need no captured
 * frame.
 */
#include "support/ScreenshotHarness.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineBreaking.h"
#include "engine/widgets/UiRoot.h"
#include "engine/window/WindowBackend.h"
#include "support/FrameShot.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// SDL reads the system's preferred locales from this hint before the environment's LANGUAGE.
constexpr const char* LocaleVariable = "SDL_PREFERRED_LOCALES";

// A mouse button event as the window system delivers it (y from the top).
void PushMouse(Uint32 type, glm::vec2 screen) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(screen.x);
    // The lowest row, y 0, becomes 959 and the highest, 959, becomes 0; without the - 1 the lowest
    // would fall one row outside the window.
    event.button.y = ScreenshotHarness::Height - 1 - static_cast<int>(screen.y);
    SDL_PushEvent(&event);
}

// The canvas rectangle a label's text covers (its printed size placed by its alignment).
struct PrintedArea {
    glm::vec2 Low;
    glm::vec2 High;
    // A text shrunk to nothing (a panel tweened away to scale 0) covers nothing.
    bool Empty() const { return High.x <= Low.x || High.y <= Low.y; }
    // The comparisons are strict, so areas that merely share an edge do not overlap. The Empty
    // checks are needed because an area of no size lying inside another would pass the four
    // comparisons.
    bool Overlaps(const PrintedArea& other) const {
        return !Empty() && !other.Empty() && Low.x < other.High.x && other.Low.x < High.x &&
               Low.y < other.High.y && other.Low.y < High.y;
    }
};

// Gives the low edge of the printed text along one axis. With centre 0, box 100 and printed 40,
// side -1 gives -50, side 0 gives -20 and side 1 gives 10, where the text ends at the box's edge,
// 50.
float Place(float centre, float box, float printed, int side) {
    // side: -1 starts at the box's low edge, 0 centres, 1 ends at its high edge.
    return centre + static_cast<float>(side) * (box - printed) * 0.5f - printed * 0.5f;
}

// Takes the label's position as the centre of its box and scales both the box and the printed
// size. Rotation is not considered: the area stays parallel to the canvas axes.
PrintedArea AreaOf(engine::Label& label, const glm::mat4& worldToCanvas) {
    const engine::Transform& at = label.GetGameObject()->GetTransform();
    const glm::vec2 centre(worldToCanvas * glm::vec4(at.Position(), 1.0f));
    const glm::vec2 scale(at.LossyScale());
    const glm::vec2 box = label.Size() * scale;
    const glm::vec2 printed = label.PrintedSize() * scale;
    // Any alignment other than the two named ones counts as centred, here and for the vertical one
    // below.
    const int horizontal = label.Alignment() == engine::HorizontalAlignment::Left    ? -1
                           : label.Alignment() == engine::HorizontalAlignment::Right ? 1
                                                                                     : 0;
    const int vertical = label.VerticalAlign() == engine::VerticalAlignment::Bottom ? -1
                         : label.VerticalAlign() == engine::VerticalAlignment::Top  ? 1
                                                                                    : 0;
    const glm::vec2 low(Place(centre.x, box.x, printed.x, horizontal),
                        Place(centre.y, box.y, printed.y, vertical));
    return {low, low + printed};
}

// The hidden window as a device that steps the frames but draws none of them; the harness
// draws the frame it shoots. The cameras still take the size they would draw at, as the
// game reads screen points through them.
class UndrawnWindow final : public engine::Backend {
public:
    // The size is read through m_window because `window` is null after the move. Setting it here
    // gives the device a size before its first frame.
    explicit UndrawnWindow(std::unique_ptr<engine::WindowBackend> window) : m_window(std::move(window)) {
        SetScreenSize(m_window->ScreenWidth(), m_window->ScreenHeight());
    }
    // Events and frame time come from the real window. The size is copied again after the window
    // has begun its frame, so this device keeps reporting the same size as the window.
    double BeginFrame(engine::BackendEvents& events) override {
        const double seconds = m_window->BeginFrame(events);
        SetScreenSize(m_window->ScreenWidth(), m_window->ScreenHeight());
        return seconds;
    }
    void Present(const engine::World& world, engine::UiRegistry& /*ui*/) override {
        world.FindObjectsOfType(m_cameras);
        for (engine::Camera* camera : m_cameras) {
            // A camera that draws into a texture takes that texture's size, not the screen's; a
            // disabled one keeps the size it had.
            if (camera->Enabled() && camera->TargetTexture()) {
                camera->SetPixelSize(camera->TargetTexture()->Width(), camera->TargetTexture()->Height());
            }
        }
        // The first camera found that draws to the screen gets the screen size; with none, nothing
        // is set.
        const auto main = std::ranges::find_if(m_cameras, &engine::Camera::DrawsToScreen);
        if (main != m_cameras.end()) {
            (*main)->SetPixelSize(ScreenWidth(), ScreenHeight());
        }
    }
    void SetKeepScreenOn(bool keepOn) override { m_window->SetKeepScreenOn(keepOn); }
    bool OpenUrl(const std::string& url) override { return m_window->OpenUrl(url); }
    const engine::RenderTarget* DrawnFrame() const override { return m_window->DrawnFrame(); }

private:
    // Owns the window; the harness's m_window points to the same object and must not outlive it.
    std::unique_ptr<engine::WindowBackend> m_window;
    std::vector<engine::Camera*> m_cameras;
};

} // namespace

ScreenshotHarness::ScreenshotHarness(Options options) : m_drawOnlyShots(options.DrawOnlyShots) {
    std::unique_ptr<engine::WindowBackend> window =
        enginetest::OpenHiddenWindow(Width, Height, options.FrameSeconds);
    if (!window) {
        return;
    }
    // Taken before either branch below moves the window away, after which `window` is null.
    m_window = window.get();
    // Must come before the game is built at the end, as the game picks its language while
    // starting.
    if (!options.Locale.empty()) {
        // The old value is copied into a string because setenv may invalidate the pointer getenv
        // returned.
        if (const char* was = std::getenv(LocaleVariable)) {
            m_oldLocale = was;
        }
        setenv(LocaleVariable, options.Locale.c_str(), 1);
    }
    if (m_drawOnlyShots) {
        options.Game.Device = std::make_unique<UndrawnWindow>(std::move(window));
    } else {
        options.Game.Device = std::move(window);
    }
    m_game = std::make_unique<GameHarness>(std::move(options.Game));
}

ScreenshotHarness::~ScreenshotHarness() {
    m_game.reset();
    if (m_oldLocale) {
        setenv(LocaleVariable, m_oldLocale->c_str(), 1);
    } else {
        unsetenv(LocaleVariable);
    }
}

engine::Texture ScreenshotHarness::Shot(const std::string& name) {
    // The steps before this drew nothing, so the window draws the world now; otherwise the capture
    // would not show the present state. Without DrawOnlyShots the window is the game's own device
    // and needs no extra drawing.
    if (m_drawOnlyShots) {
        m_window->Present(m_game->World(), Engine().GetUi());
    }
    return CaptureFrame(*m_window, ScreenshotFile(name));
}

// Goes from world to canvas units and then to pixels of the fixed window size. There is no hit
// test, so a hidden or covered object gives a point too. The world must have a main UiRoot.
glm::vec2 ScreenshotHarness::ScreenPointOf(const engine::GameObject& object) const {
    const engine::UiRoot* root = engine::UiRoot::Main(m_game->World());
    const glm::vec4 canvas = root->WorldToCanvas() * glm::vec4(object.GetTransform().Position(), 1.0f);
    return root->CanvasToScreen(glm::vec2(canvas), glm::vec2(Width, Height));
}

// Press and release are read in separate frames, so the game sees the button held for one frame.
void ScreenshotHarness::Tap(glm::vec2 screen) {
    PushMouse(SDL_MOUSEBUTTONDOWN, screen);
    Step();
    PushMouse(SDL_MOUSEBUTTONUP, screen);
    Step();
}

std::vector<std::string> ScreenshotHarness::Warnings() {
    std::vector<std::string> warnings;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        // Levels are compared by order, so Warning and whatever ranks above it are kept. The sound
        // device line is known by its opening words, which must match the logged text.
        if (line.Level >= engine::LogLevel::Warning && !line.Text.starts_with("audio: no device opened")) {
            warnings.push_back(line.Text);
        }
    }
    return warnings;
}

glm::vec4 ScreenshotHarness::CanvasPixel(const engine::Texture& shot, glm::vec2 point) {
    // The canvas origin is the centre, so half the window is added after scaling. At a scale of
    // 0.5, canvas point (200, -400) becomes (100, -200) and then pixel (370, 280).
    const glm::vec2 pixel =
        point * engine::UiRoot::Scale(glm::vec2(Width, Height)) + glm::vec2(Width, Height) * 0.5f;
    return shot.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void ScreenshotHarness::ExpectTextsFit(const engine::GameObject& root) {
    std::vector<engine::Label*> labels;
    root.GetComponentsInChildren(labels);
    for (engine::Label* label : labels) {
        SCOPED_TRACE(label->GetGameObject()->Name() + ": " + label->Text());
        // Half a unit of slack is allowed: in a box 100 wide, 100.4 passes and 100.6 fails.
        EXPECT_LE(label->PrintedSize().x, label->Size().x + 0.5f);
        EXPECT_LE(label->PrintedSize().y, label->Size().y + 0.5f);
        // A wrapped Chinese line never starts with the punctuation that closes the one above.
        for (int n = 1; n < label->LineCount(); ++n) {
            const std::u32string_view line = label->LineText(n);
            EXPECT_FALSE(!line.empty() && engine::IsClosingPunctuation(line.front())) << "line " << n;
        }
    }
}

void ScreenshotHarness::ExpectTextsApart(const engine::GameObject& root) const {
    std::vector<engine::Label*> labels;
    root.GetComponentsInChildren(labels);
    // Labels the player cannot see are dropped before the areas are built, so areas[i] belongs to
    // labels[i] in the loops below.
    std::erase_if(labels, [](const engine::Label* label) {
        return !label->GetGameObject()->ActiveInHierarchy() || label->Text().empty() ||
               label->FinalAlpha() < 0.05f;
    });
    const glm::mat4 worldToCanvas = engine::UiRoot::Main(m_game->World())->WorldToCanvas();
    std::vector<PrintedArea> areas;
    areas.reserve(labels.size());
    for (engine::Label* label : labels) {
        areas.push_back(AreaOf(*label, worldToCanvas));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Starting at i + 1 checks each pair once and no label against itself: three labels give
        // 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            // A copy of a text drawn over it for an effect (a reward's pop) is the same text.
            const bool copy = labels[i]->Text() == labels[j]->Text() &&
                              labels[i]->GetGameObject()->Name() == labels[j]->GetGameObject()->Name();
            EXPECT_TRUE(copy || !areas[i].Overlaps(areas[j]))
                << labels[i]->GetGameObject()->Name() << " \"" << labels[i]->Text() << "\" over "
                << labels[j]->GetGameObject()->Name() << " \"" << labels[j]->Text() << "\"";
        }
    }
}
