#include "engine/Backend.h"

namespace engine {

double HeadlessBackend::BeginFrame(BackendEvents& events) {
    events.Quit = m_quit;
    events.FocusChanges.swap(m_focus);
    m_focus.clear();
    return FrameSeconds;
}

} // namespace engine
