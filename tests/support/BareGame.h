// A headless engine with a fresh game attached but no scene opened: the bus, the class
// factory's tables as the subsystems fill them, the game-wide objects made on first use.
// For tests of the game's floor (bus, observers, singletons, factory, records).
#pragma once

#include "engine/Engine.h"
#include "frame/context/GameContext.h"
#include "support/TestWorld.h"

class BareGame {
public:
    BareGame();

    engine::Engine& Engine() { return m_world.Engine(); }
    GameContext& Game() { return m_game; }
    INotificationCenter& Bus() { return m_game.Bus(); }
    // Loads scenes and prefabs, makes objects.
    TestWorld& Test() { return m_world; }

private:
    TestWorld m_world;
    GameContext& m_game;
};
