// What the frame loop needs from the device: events, the length of a frame, and a
// place to show it. The headless backend steps exactly 1/60 s per frame and shows
// nothing; tests queue focus changes and quit requests on it.
#pragma once

#include <optional>
#include <vector>

namespace engine {

struct BackendEvents {
    bool Quit = false;
    std::vector<bool> FocusChanges;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Pumps the device's events into `events` and returns the real seconds since the last frame.
    virtual double BeginFrame(BackendEvents& events) = 0;
    virtual void Present() {}
    virtual void SetKeepScreenOn(bool /*keepOn*/) {}
};

class HeadlessBackend final : public Backend {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    double BeginFrame(BackendEvents& events) override;
    void QueueFocusChange(bool hasFocus) { m_focus.push_back(hasFocus); }
    void QueueQuit() { m_quit = true; }
    bool KeepScreenOn() const { return m_keepScreenOn; }
    void SetKeepScreenOn(bool keepOn) override { m_keepScreenOn = keepOn; }

private:
    std::vector<bool> m_focus;
    bool m_quit = false;
    bool m_keepScreenOn = false;
};

} // namespace engine
