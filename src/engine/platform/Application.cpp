/*
 * Keeps one process-wide development flag that NDEBUG sets at compile time and a later call can
 * replace.
 */
#include "engine/platform/Application.h"

namespace engine {
namespace {
#ifdef NDEBUG
bool g_development = false;
#else
bool g_development = true;
#endif
} // namespace

bool Application::IsDevelopmentBuild() {
    return g_development;
}
void Application::SetDevelopmentBuild(bool development) {
    g_development = development;
}

} // namespace engine
