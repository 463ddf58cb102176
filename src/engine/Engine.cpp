#include "engine/Engine.h"

#include "engine/assets/SceneBuilder.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/UiRoot.h"

#include <stdexcept>

namespace engine {
namespace {
Engine* g_current = nullptr;
std::uint64_t g_engines = 0;
} // namespace

Engine::Engine(EngineSettings settings)
    : m_dataPath(std::move(settings.DataPath)),
      m_device(settings.Device ? std::move(settings.Device) : std::make_unique<HeadlessBackend>()),
      m_clock(settings.Clock ? std::move(settings.Clock) : std::make_unique<SystemWallClock>()),
      m_random(settings.Seed), m_effectsRandom(~settings.Seed),
      m_resources(std::move(settings.ContentRoot), std::move(settings.GeneratedRoot)),
      m_prefs(std::make_unique<PrefStore>(m_dataPath / "prefs.db")), m_routines(m_time),
      m_previous(g_current), m_serial(++g_engines) {
    g_current = this;
    m_world = std::make_unique<World>(EngineServices{
        .Time = m_time,
        .Routines = m_routines,
        .Physics = m_physics,
        .Animation = m_animation,
        .Ui = m_ui,
        .Random = m_random,
        .EffectsRandom = m_effectsRandom,
        .RenderSettings = m_renderSettings,
        .Input = m_input,
        .Device = *m_device,
        .Resources = m_resources,
    });
    // Every frame asks for these (the renderer, the pointer, whatever waits to be seen).
    m_world->KeepHoldersOf<Camera>();
    m_world->KeepHoldersOf<Light>();
    m_world->KeepHoldersOf<MeshRenderer>();
    m_world->KeepHoldersOf<ParticleSystem>();
    m_world->KeepHoldersOf<UiCamera>();
    m_world->KeepHoldersOf<UiRoot>();
}

Engine::~Engine() {
    m_world.reset();
    m_context.reset();
    m_prefs.reset();
    g_current = m_previous;
}

Engine& Engine::Current() {
    if (!g_current) {
        throw std::logic_error("no engine is running");
    }
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::OpenFirstScene(const std::string& name) {
    m_world->ReplaceActiveScene(name);
    SceneBuilder::LoadScene(*m_world, m_resources, name);
}

// One frame. The order of the phases is what every script relies on:
//  1 input     device events: touches, mouse and keys reach Input; focus changes reach
//              OnApplicationFocus, and a lost focus cancels the touches
//  2 start     Start of everything enabled since the last frame, in creation order
//  3 fixed     0..4 fixed steps of 1/60 s of scaled time: FixedUpdate, then one
//              physics step with its trigger and collision callbacks
//  4 update    Update of every active behaviour, in creation order
//  5 routines  routines waiting for the next frame or for seconds
//  6 animation animators (scaled or unscaled time) and tweens (unscaled time), in the
//              order they were enabled; state behaviours and clip events fire here
//  7 late      LateUpdate
//  8 render    the device draws and shows the frame
//  9 end       routines waiting for the end of the frame
// 10 cleanup   destruction of what was marked, then a requested scene load, then the
//              commit of the frame's writes to the player's store; debug builds then
//              ask the application whether everything lent out in the frame came back
void Engine::Step() {
    // 1 input
    m_events.FocusChanges.clear();
    m_events.Input.clear();
    const double seconds = m_device->BeginFrame(m_events);
    if (m_events.Quit) {
        m_quitRequested = true;
    }
    m_input.BeginFrame(m_events.Input);
    for (const bool focus : m_events.FocusChanges) {
        m_hasFocus = focus;
        if (!focus) {
            m_input.CancelTouches();
        }
        m_world->SendApplicationFocus(focus);
    }
    const int fixedSteps = m_time.BeginFrame(seconds);
    m_world->MarkDueDestructions(m_time.GameTime());
    // 2 start
    m_world->RunStarts();
    // 3 fixed
    for (int i = 0; i < fixedSteps; ++i) {
        m_world->RunFixedUpdate();
        m_physics.Step(static_cast<float>(Time::FixedDeltaTime));
    }
    // 4 update
    m_world->RunUpdate();
    // 5 routines
    m_routines.ResumeFrame();
    // 6 animation
    m_animation.Advance(static_cast<float>(m_time.Delta()), static_cast<float>(m_time.UnscaledDelta()));
    // 7 late
    m_world->RunLateUpdate();
    // 8 render
    m_device->Present(*m_world, m_ui);
    // 9 end
    m_routines.ResumeEndOfFrame();
    // 10 cleanup
    m_world->DestroyMarked();
    LoadPendingScene();
    m_prefs->EndFrame();
#ifndef NDEBUG
    if (m_context) {
        m_context->CheckEndOfFrame();
    }
#endif
}

void Engine::LoadPendingScene() {
    if (std::optional<std::string> scene = m_world->TakePendingSceneLoad()) {
        m_world->ReplaceActiveScene(*scene);
        SceneBuilder::LoadScene(*m_world, m_resources, *scene);
        Log::Info("scene '" + *scene + "' loaded (frame " + std::to_string(m_time.FrameCount()) + ")");
    }
}

void Engine::Run(std::optional<std::uint64_t> frames) {
    for (std::uint64_t i = 0; !m_quitRequested && (!frames || i < *frames); ++i) {
        Step();
    }
}

} // namespace engine
