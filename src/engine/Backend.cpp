/*
 * Provides the default browser call and a scripted device whose Queue methods fill vectors that
 * the next BeginFrame hands over whole, in queueing order.
 */
#include "engine/Backend.h"

#include "engine/platform/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace engine {

bool Backend::OpenUrl(const std::string& url) {
    // SDL_OpenURL returns 0 when the request was launched.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

double HeadlessBackend::BeginFrame(BackendEvents& events) {
    // The quit flag is not reset here, so once queued it is reported on each later frame too.
    events.Quit = m_quit;
    // The swap passes the queue on without copying; the clear then drops what the caller's vector
    // held, which would otherwise come back as events next frame.
    events.FocusChanges.swap(m_focus);
    m_focus.clear();
    events.Input.swap(m_input);
    m_input.clear();
    return FrameSeconds;
}

bool HeadlessBackend::OpenUrl(const std::string& url) {
    m_openedUrls.push_back(url);
    return true;
}

void HeadlessBackend::QueueTouch(std::int64_t finger, TouchPhase phase, glm::vec2 position) {
    InputEvent event;
    switch (phase) {
    case TouchPhase::Began:
        event.Kind = InputEventKind::FingerDown;
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        event.Kind = InputEventKind::FingerMove;
        break;
    case TouchPhase::Ended:
        event.Kind = InputEventKind::FingerUp;
        break;
    case TouchPhase::Canceled:
        event.Kind = InputEventKind::FingerCancel;
        break;
    }
    event.Finger = finger;
    event.Position = position;
    m_input.push_back(event);
}

void HeadlessBackend::QueueKey(KeyCode key, bool down) {
    InputEvent event;
    event.Kind = down ? InputEventKind::KeyDown : InputEventKind::KeyUp;
    event.Key = key;
    m_input.push_back(event);
}

} // namespace engine
