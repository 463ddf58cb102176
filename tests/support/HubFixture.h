// A small hub for the hub driver's tests: a headless game on the shipped records, at a
// wall clock that stands still, and a scene written for the test (islands of themes 0, 1,
// ... with the slots it asks for, each with its look, vending machine and coin pile, solid
// and tagged for taps, a party island, the sea, the camera on its rig with every view's
// target, the logo with an anchor per island and the marker), with hub models for the
// characters it names. The scene, the models and their small animators
// live in a temporary folder the engine reads beside the content.
#pragma once

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/time/WallClock.h"
#include "frame/bus/MessageType.h"
#include "support/TempDir.h"

#include <memory>
#include <vector>

class EduManager;
class GameData;

class HubFixture {
public:
    // One island per entry, holding slots for the characters listed.
    using Islands = std::vector<std::vector<int>>;

    HubFixture();
    ~HubFixture();

    // Writes the scene and the models of its characters and builds the scene; the driver
    // starts in the next frame.
    void OpenHub(const Islands& islands);
    void Step(int frames = 1);

    engine::Engine& Engine() { return *m_engine; }
    engine::HeadlessBackend& Device() { return *m_device; }
    engine::ManualWallClock& Clock() { return *m_clock; }
    EduManager& Hub() const;
    GameData& Game() const;
    // The slot object of `characterId`.
    engine::GameObject* Slot(int characterId) const;
    // How often `message` was posted since OpenHub.
    int Posts(MessageType message) const;

private:
    struct Listener;

    TempDir m_data;
    TempDir m_generated;
    engine::HeadlessBackend* m_device = nullptr;
    engine::ManualWallClock* m_clock = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<Listener> m_listener;
};
