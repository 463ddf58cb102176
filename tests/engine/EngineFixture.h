// A small world for engine tests: a TestWorld without the game (a headless engine over a
// scratch content folder and a temporary store), a recorder behaviour that writes
// "Name.Callback" lines to a shared journal, and helpers to write scene files and to build
// objects with recorders.
#pragma once

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Guard.h"
#include "engine/platform/Log.h"
#include "engine/render/HiddenWindow.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace enginetest {

// Every recorder writes here; fixtures clear it in SetUp.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The journal lines written since the last call.
inline std::vector<std::string> TakeJournal() {
    std::vector<std::string> lines;
    lines.swap(Journal());
    return lines;
}

// A behaviour that notes each callback as "<label>.<Callback>" (the label defaults to its
// object's name) and then runs the hook registered for that callback, if any.
class Recorder : public engine::Behaviour {
public:
    using Hook = std::function<void(Recorder&)>;

    static constexpr const char* TypeName = "EngineRecorder";

    Recorder() { Live().insert(this); }
    ~Recorder() override { Live().erase(this); }

    // Scene files may set "Label".
    void Load(const engine::FieldReader& fields) { Label = fields.GetOr<std::string>("Label", ""); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationFocus(bool hasFocus) override {
        Note(hasFocus ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::string Who() const { return Label.empty() ? GetGameObject()->Name() : Label; }

    void Note(std::string_view what) {
        Journal().push_back(Who() + "." + std::string(what));
        if (const auto it = Hooks.find(what); it != Hooks.end()) {
            const Hook hook = it->second; // the hook may replace itself
            hook(*this);
        }
    }

    void On(std::string callback, Hook hook) { Hooks[std::move(callback)] = std::move(hook); }

    // Makes a routine startable by name (the engine keeps this for subclasses).
    void Register(std::string name, std::function<engine::Routine()> factory) {
        RegisterRoutine(std::move(name), std::move(factory));
    }

    // Every recorder alive, so that fixtures can drop hooks that point into a finished test.
    static std::set<Recorder*>& Live() {
        static std::set<Recorder*> live;
        return live;
    }

    std::string Label;
    std::map<std::string, Hook, std::less<>> Hooks;
};

// A backend whose frames last what the test says.
class SteppingBackend final : public engine::Backend {
public:
    explicit SteppingBackend(double seconds) : Seconds(seconds) {}
    double BeginFrame(engine::BackendEvents& /*events*/) override { return Seconds; }
    double Seconds;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestWorld::Options options;
        options.Content = TestWorld::Root::Scratch;
        options.Generated = TestWorld::Root::None;
        m_world.emplace(std::move(options));
        engine::ComponentRegistry::Register<Recorder>(Recorder::TypeName);
        Journal().clear();
    }

    void TearDown() override {
        for (Recorder* recorder : Recorder::Live()) {
            recorder->Hooks.clear();
        }
        m_world.reset();
        Journal().clear();
    }

    // The world of this test: its engine over a scratch content folder, no game attached.
    TestWorld& Test() { return *m_world; }
    // The engine of this test, made on first use (with the given backend, if any).
    engine::Engine& Engine(std::unique_ptr<engine::Backend> device = nullptr) {
        return m_world->IsRunning() ? m_world->Engine() : m_world->Boot(std::move(device));
    }
    // The engine's headless backend, so a test can queue input and read what it was told;
    // makes the engine on first use.
    engine::HeadlessBackend& Device() {
        if (!m_device) {
            auto device = std::make_unique<engine::HeadlessBackend>();
            m_device = device.get();
            Engine(std::move(device));
        }
        return *m_device;
    }
    // Starts the engine drawing on a hidden window, which it returns; null, with the test
    // marked skipped, where no GL context can be made.
    engine::WindowBackend* BootOnHiddenWindow(int width, int height) {
        std::unique_ptr<engine::WindowBackend> window = OpenHiddenWindow(width, height);
        engine::WindowBackend* opened = window.get();
        if (window) {
            Engine(std::move(window));
        }
        return opened;
    }
    engine::World& World() { return Engine().GetWorld(); }
    void Step(int frames = 1) {
        Engine();
        m_world->Step(frames);
    }

    // Writes a content file, e.g. WriteContent("Scenes/A.json", "{...}").
    void WriteContent(const std::string& relative, const std::string& text) {
        m_world->WriteContent(relative, text);
    }

    // A new root object (or child of `parent`) carrying one recorder.
    Recorder* AddRecorder(const std::string& name, engine::GameObject* parent = nullptr) {
        Engine();
        return m_world->MakeWith<Recorder>(name, parent);
    }

private:
    std::optional<TestWorld> m_world;
    engine::HeadlessBackend* m_device = nullptr;
};

} // namespace enginetest
