/*
 * Turns the options into a test world, stores the chosen numbers in its data folder, boots the
 * game there and steps it until start-up is done.
 */
#include "support/GameHarness.h"

#include "game/GameBoot.h"
#include "game/TimeManager.h"

#include <stdexcept>
#include <utility>

namespace {

// Takes the options by reference because the device is moved out of them; the constructor still
// reads the other fields afterwards.
TestWorld::Options WorldOptions(GameHarness::Options& options) {
    TestWorld::Options world;
    world.DataDir = options.DataDir;
    world.Device = std::move(options.Device);
    world.ClockTicks = TestStartTicks;
    world.Seed = options.Seed;
    return world;
}

} // namespace

GameHarness::GameHarness(Options options) : m_world(WorldOptions(options)) {
    if (options.TutorialFinished) {
        options.StoredInts.emplace_back("HasFinishTutorial", 1);
    }
    if (!options.StoredInts.empty()) {
        // The store is closed at the end of this block, before BootGame runs.
        engine::PrefStore store(m_world.DataDir() / "prefs.db");
        for (const auto& [key, value] : options.StoredInts) {
            store.SetInt(key, value);
        }
    }
    BootGame(m_world.Boot(), options.FirstScene);
}

void GameHarness::FinishStartUp() {
    for (int i = 0; i < 600; ++i) {
        Step();
        if (TimeManager::Instance()->FirstInitFinish) {
            return;
        }
    }
    throw std::runtime_error("start-up did not finish in 600 frames");
}
