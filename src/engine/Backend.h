// What the frame loop needs from the device: events, the length of a frame, and a place to
// show the world and UI it is handed. The headless backend steps exactly 1/60 s per frame
// and shows nothing; tests queue focus changes, quit requests, touches and keys on it.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class RenderTarget;
class UiRegistry;
class World;

struct BackendEvents {
    bool Quit = false;
    std::vector<bool> FocusChanges;
    std::vector<InputEvent> Input;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Pumps the device's events into `events` and returns the real seconds since the last frame.
    virtual double BeginFrame(BackendEvents& events) = 0;
    // Draws the world and then its UI, and shows the frame.
    virtual void Present(const World& /*world*/, UiRegistry& /*ui*/) {}
    virtual void SetKeepScreenOn(bool /*keepOn*/) {}
    // Hands an address to the system's browser; false when it could not.
    virtual bool OpenUrl(const std::string& url);
    // The frame the device last drew, to read back; none for a device that draws nothing.
    virtual const RenderTarget* DrawnFrame() const { return nullptr; }

    // The size of the screen (the window) in pixels.
    int ScreenWidth() const { return m_screenWidth; }
    int ScreenHeight() const { return m_screenHeight; }

protected:
    void SetScreenSize(int width, int height) {
        m_screenWidth = width;
        m_screenHeight = height;
    }

private:
    int m_screenWidth = 1080;
    int m_screenHeight = 1920;
};

class HeadlessBackend final : public Backend {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    double BeginFrame(BackendEvents& events) override;
    void QueueFocusChange(bool hasFocus) { m_focus.push_back(hasFocus); }
    void QueueQuit() { m_quit = true; }
    bool KeepScreenOn() const { return m_keepScreenOn; }
    void SetKeepScreenOn(bool keepOn) override { m_keepScreenOn = keepOn; }
    // Records the address instead of opening it.
    bool OpenUrl(const std::string& url) override;
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    using Backend::SetScreenSize;

    // A finger event for the next frame, at `position` in pixels from the bottom-left
    // corner: Began puts the finger down, Moved or Stationary moves it, Ended lifts it.
    void QueueTouch(std::int64_t finger, TouchPhase phase, glm::vec2 position);
    void QueueKey(KeyCode key, bool down);
    void QueueInput(const InputEvent& event) { m_input.push_back(event); }

private:
    std::vector<bool> m_focus;
    std::vector<InputEvent> m_input;
    std::vector<std::string> m_openedUrls;
    bool m_quit = false;
    bool m_keepScreenOn = false;
};

} // namespace engine
