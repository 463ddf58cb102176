// A player's finger on the booted hub: taps on islands, machines and animals in the 3D view
// (through the hub camera and the physics ray cast) and on the screens' buttons (through the
// UI camera), waits for the camera to settle between views, and reads what the screens show.
// The hub play tests drive the hub with it.
#pragma once

#include "engine/Engine.h"
#include "frame/types/EduState.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

class GameHarness;

class HubPlayer {
public:
    explicit HubPlayer(GameHarness& game) : m_game(game) {}

    // A tap at the screen point of a world point.
    void TapWorld(const glm::vec3& at);
    // A tap on island `island`'s object (in the whole hub or an island's view).
    void TapIsland(int island);
    // A tap on the island's vending machine, or on the slot of animal `characterId`.
    void TapMachine(int island);
    void TapAnimal(int characterId);
    // A tap on the live button of that name; false when none can be hit within `frames`.
    bool Tap(std::string_view button, int frames = 300);
    // The back button until the whole hub shows.
    bool BackToWholeHub();
    // Steps until the hub view is `state`, then lets the camera settle.
    bool WaitFor(EduState state, int frames = 300);

    // The text of the label at `path` under the hub screen (or a pop-up layer's root).
    std::string HubText(const std::string& path) const;
    // The first number in a text ("Stored 120 / 528" reads 120); -1 when there is none.
    static int NumberIn(std::string_view text);

private:
    GameHarness& m_game;
};
