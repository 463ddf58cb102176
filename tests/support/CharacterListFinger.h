// A player's finger on the character list of the shipped hub: the hub booted past its
// tutorials with the sheep (both of them) and the fox found beside the start animal, the
// list opened by a tap on the paw button, swipes of the strip by whole cells through the
// headless device and the screens' hit test, and the list's parts by name. The character
// list's screen and play tests share it.
#pragma once

#include "game/flow/ShippedHub.h"

#include <string>

namespace engine {
class GameObject;
}

namespace characterlist {

// The sheep (two of them: 10 and 11), the fox (20, found at level 2) and the pigeon (0,
// the first kind not found).
inline constexpr int Sheep = 10;
inline constexpr int OtherSheep = 11;
inline constexpr int Fox = 20;
inline constexpr int Pigeon = 0;
// The strip's cell on the canvas.
inline constexpr float CellWidth = 200.0f;

GameHarness::Options Player();

class CharacterListTest : public hubtest::HubTest {
protected:
    CharacterListTest() : HubTest(Player()) {}

    // The hub opened, then the list by a tap on the paw button.
    void SetUp() override;

    // The part at `path` under the list's "Content" ("" for the content itself); the test
    // stops when it is missing.
    static engine::GameObject& Part(const std::string& path);
    // The strip's item at display position `position`.
    static engine::GameObject& Item(int position);
    static int PositionOf(int characterId);
    // Swipes the strip so that display position `position` comes to the centre, from the
    // position centred now, and lets it snap.
    void SwipeTo(int position);
    // A finger's tap on the live button `name`; the test stops when it cannot be hit.
    void Tap(const char* name);

    int m_centred = 0;
};

} // namespace characterlist
