// The device on a desktop: a resizable window with a GL 3.3 core context, real frame times,
// and SDL's events turned into the frame's events. Each Present draws the world and UI it is
// handed into an off-screen frame of the window's size and copies it to the window.
#pragma once

#include "engine/Backend.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiRenderer.h"

#include <SDL_video.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct WindowSettings {
    std::string Title = "Tagalong";
    // A portrait phone's shape, in window pixels.
    int Width = 540;
    int Height = 960;
    // A hidden window still draws; tests and captures without a display use one.
    bool Hidden = false;
    bool VSync = true;
    // When positive every frame lasts exactly this long instead of the time measured, so a
    // scripted capture replays the same frames on any machine.
    double FixedFrameSeconds = 0.0;
};

class WindowBackend final : public Backend {
public:
    // Throws std::runtime_error when there is no video device or no GL 3.3 core context.
    explicit WindowBackend(WindowSettings settings = {});
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    double BeginFrame(BackendEvents& events) override;
    void Present(const World& world, UiRegistry& ui) override;
    void SetKeepScreenOn(bool keepOn) override;

    // The last presented frame (or a part of it), read back from the off-screen frame.
    std::optional<Texture> Capture(const PixelRect& rect) const { return m_frame->Capture(rect); }
    bool CapturePng(const std::filesystem::path& file) const {
        return m_frame->CapturePng(m_frame->Whole(), file);
    }
    const RenderTarget& Frame() const { return *m_frame; }
    const RenderTarget* DrawnFrame() const override { return m_frame.get(); }
    const Renderer& GetRenderer() const { return *m_renderer; }
    const UiRenderer& GetUiRenderer() const { return *m_uiRenderer; }
    // Whether presenting waits for the display's refresh (a shown window that got vsync).
    bool VSynced() const { return m_vsynced; }

private:
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    std::unique_ptr<RenderTarget> m_frame;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<UiRenderer> m_uiRenderer;
    std::uint64_t m_lastCounter = 0;
    double m_fixedFrameSeconds = 0.0;
    bool m_vsynced = false;
};

} // namespace engine
