// A player's finger on the hub screen's island list, on the booted game over the shipped
// hub: opens an island's view by tapping the island in the whole hub, drags the list by
// whole items, taps islands in the 3D view, and reads what the list and its panels show.
// The island list's screen and play tests share it.
#pragma once

#include "engine/Backend.h"
#include "game/flow/ShippedHub.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace hubtest {

class IslandListTest : public HubTest {
protected:
    // The camera has eased from the loading view to the whole hub.
    void SetUp() override;

    engine::HeadlessBackend& Device();
    const engine::Camera& Camera();
    void TapAt(glm::vec2 at);

    // The screen point of island `island`'s middle when the hub camera sees it there and
    // no screen covers it; empty otherwise.
    std::optional<glm::vec2> IslandPoint(int island);
    // In the whole hub: taps the island, which opens its view with the island list, and
    // waits until the list has slid in and centred it.
    void OpenIsland(int island);
    // Drags the list by `items` items (positive: to the left, towards the later islands),
    // with the finger resting before it lifts, and waits until the list has settled.
    void DragList(int items);

    // The list's centred item, -1 when none.
    static int CentredItem();
    // The part at `path` under the island list screen ("IslandList/ThemeNameLabel").
    static engine::GameObject& Part(const std::string& path);
    static std::string Text(const std::string& path);
    static bool Shows(const std::string& path);
    // The preview panel has come up (true) or gone (false) completely.
    static bool PreviewUp();
    static bool PreviewDown();
};

} // namespace hubtest
