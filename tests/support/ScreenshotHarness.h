// Boots the real game on the shipped content in a hidden 540 x 960 window for the tests that
// look at it: sets the system language it starts in, steps it, taps the screen as a finger,
// saves frames as screenshots/<name>.png in the build folder and gathers what it warned of.
// The course, run and score screenshot tests share it.
#pragma once

#include "engine/Backend.h"
#include "engine/render/Texture.h"
#include "support/GameHarness.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class WindowBackend;
} // namespace engine

// A system language the game can start in: its locale and the name the screenshots carry.
struct ScreenshotLanguage {
    const char* Locale;
    const char* Name;
};

// The languages the screens are shot in: English and simplified Chinese.
inline const ScreenshotLanguage ShotLanguages[] = {{"en_US", "en"}, {"zh_CN", "zh"}};

class ScreenshotHarness {
public:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    struct Options {
        GameHarness::Options Game;
        // The game takes its language from the system's preferred locale; empty keeps the
        // machine's.
        std::string Locale;
        // Every frame lasts this long; zero lets the frames take their real time.
        double FrameSeconds = engine::HeadlessBackend::FrameSeconds;
        // Draws only the frames shot, each as the world stands after the last step, for the
        // tests that play on for seconds to reach what they look at. The frames stepped
        // between shots run every phase but the drawing.
        bool DrawOnlyShots = false;
    };

    // Without a GL context the test is marked skipped and Ready() is false.
    explicit ScreenshotHarness(Options options);
    ~ScreenshotHarness();
    ScreenshotHarness(const ScreenshotHarness&) = delete;
    ScreenshotHarness& operator=(const ScreenshotHarness&) = delete;

    bool Ready() const { return m_game != nullptr; }
    GameHarness& Game() { return *m_game; }
    engine::Engine& Engine() { return m_game->Engine(); }
    void Step(int frames = 1) { m_game->Step(frames); }

    // Captures the frame and saves it as screenshots/<name>.png in the build folder.
    engine::Texture Shot(const std::string& name);

    // Where a UI object stands on the screen, in pixels from the bottom-left corner.
    glm::vec2 ScreenPointOf(const engine::GameObject& object) const;
    // A finger pressed on the point and lifted a frame later, then one more frame.
    void Tap(glm::vec2 screen);
    // A tap on the middle of the UI object.
    void Tap(const engine::GameObject& object) { Tap(ScreenPointOf(object)); }

    // The warnings and errors logged since the boot, but a machine without a sound device.
    static std::vector<std::string> Warnings();

    // The pixel of `shot` at a canvas point (1080 x 1920 units, origin at the centre, y up).
    static glm::vec4 CanvasPixel(const engine::Texture& shot, glm::vec2 point);
    // Every label under `root` prints inside its box, and no line of it after the first
    // starts with closing punctuation ("。", "，", "」"...).
    static void ExpectTextsFit(const engine::GameObject& root);
    // No two texts the player sees under `root` print over each other.
    void ExpectTextsApart(const engine::GameObject& root) const;

private:
    std::optional<std::string> m_oldLocale;
    engine::WindowBackend* m_window = nullptr;
    bool m_drawOnlyShots = false;
    std::unique_ptr<GameHarness> m_game;
};
