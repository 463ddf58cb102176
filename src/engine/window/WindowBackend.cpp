/*
 * Owns SDL's video subsystem, one window and its GL context, and handles a frame in two halves.
 * BeginFrame drains the event queue, records the drawable size and returns the frame's duration;
 * Present then fits the off-screen frame to that size, draws the world, draws the UI over it and
 * copies the result to the window. The off-screen frame and both renderers need the context, so
 * they are made after it and released before it.
 */
#include "engine/window/WindowBackend.h"

#include "engine/input/SdlInputEvent.h"
#include "engine/platform/HeapReuse.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stdexcept>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Keeps the GL drivers that the context loaded (Mesa's, under a "dri" folder) mapped
// until the process ends. Unloaded when SDL's video quits, the memory they keep for
// the process's life would be left without an owner and look leaked to the leak check.
void KeepGlDriversLoaded() {
#if defined(__linux__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // The main program is listed with an empty name on Linux, so it does not match.
            if (std::string_view(info->dlpi_name).find("/dri/") != std::string_view::npos) {
                // RTLD_NOLOAD opens the library only if it is already loaded, and RTLD_NODELETE
                // then marks it to stay mapped. The handle is not needed afterwards.
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // Zero tells dl_iterate_phdr to go on to the next library.
            return 0;
        },
        nullptr);
#endif
}

} // namespace

WindowBackend::WindowBackend(WindowSettings settings) : m_fixedFrameSeconds(settings.FixedFrameSeconds) {
    KeepLargeBlocksInHeap();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("no video device");
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window receives only a colour copy of the off-screen frame, so it asks for no depth
    // bits.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    flags |= settings.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m_window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.Width, settings.Height, flags);
    if (!m_window) {
        // A constructor that throws never reaches its destructor, so each failure path releases by
        // hand what was made so far.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("no window");
    }
    m_context = SDL_GL_CreateContext(m_window);
    // Epoxy gives the version as ten times the major plus the minor, so 33 means 3.3. It asks the
    // current context, which SDL_GL_CreateContext has just set.
    if (!m_context || epoxy_gl_version() < 33) {
        if (m_context) {
            SDL_GL_DeleteContext(m_context);
        }
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("no GL 3.3 core context");
    }
    KeepGlDriversLoaded();
    // The swap interval belongs to the current context, so this follows its creation. A refusal is
    // only logged, and the window runs without vsync.
    const bool swapWaits = SDL_GL_SetSwapInterval(settings.VSync ? 1 : 0) == 0;
    m_vsynced = settings.VSync && swapWaits && !settings.Hidden;
    if (settings.VSync && !swapWaits) {
        Log::Info(std::string("no vsync: ") + SDL_GetError());
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    SetScreenSize(width, height);
    try {
        m_frame = std::make_unique<RenderTarget>(width, height);
        m_renderer = std::make_unique<Renderer>();
        m_uiRenderer = std::make_unique<UiRenderer>();
    } catch (...) {
        // These are released here, while the context still exists; left to the members' own
        // destruction they would go after it. The UI renderer is made last, so it is still null if
        // anything threw.
        m_renderer.reset();
        m_frame.reset();
        SDL_GL_DeleteContext(m_context);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    Log::Info(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // Counting starts once setup is done, so the first frame's time leaves out the loading above.
    m_lastCounter = SDL_GetPerformanceCounter();
}

WindowBackend::~WindowBackend() {
    // GL calls act on the current context, so it is made current before the objects in it are
    // released.
    SDL_GL_MakeCurrent(m_window, m_context);
    m_uiRenderer.reset();
    m_renderer.reset();
    m_frame.reset();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double WindowBackend::BeginFrame(BackendEvents& events) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            events.Quit = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                events.FocusChanges.push_back(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                events.FocusChanges.push_back(false);
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Events later in the queue are then converted with the new size.
                SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
            }
        } else if (const std::optional<InputEvent> input =
                       ConvertSdlEvent(event, windowWidth, windowHeight)) {
            events.Input.push_back(*input);
        }
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    SetScreenSize(width, height);

    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - m_lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Moved on even when a fixed frame time is returned, so the counter always marks the latest
    // frame.
    m_lastCounter = now;
    return m_fixedFrameSeconds > 0.0 ? m_fixedFrameSeconds : seconds;
}

void WindowBackend::Present(const World& world, UiRegistry& ui) {
    SDL_GL_MakeCurrent(m_window, m_context);
    m_frame->Resize(ScreenWidth(), ScreenHeight());
    m_renderer->Render(world, *m_frame);
    m_uiRenderer->Render(ui, *m_frame);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frame->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // ScreenWidth and ScreenHeight still hold what BeginFrame stored, the size the frame was just
    // fitted to, so source and target match and nothing is scaled.
    glBlitFramebuffer(0, 0, m_frame->Width(), m_frame->Height(), 0, 0, ScreenWidth(), ScreenHeight(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(m_window);
}

void WindowBackend::SetKeepScreenOn(bool keepOn) {
    if (keepOn) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace engine
