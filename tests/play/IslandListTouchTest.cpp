// A player's finger on the island list of the shipped hub: after the list was dragged away
// from the island the hub shows, a tap on another island in the 3D view centres that
// island's item at once and selects it, and the hub's camera follows. Touches go through
// the headless device, the screens' hit test, the hub camera and the physics ray cast.
#include "data/ThemeData.h"
#include "engine/widgets/UiCamera.h"
#include "support/IslandListFinger.h"

#include <gtest/gtest.h>

namespace {

class IslandListTouch : public hubtest::IslandListTest {};

TEST_F(IslandListTouch, ATapOnAnIslandAfterTheListWasDraggedCentresAndSelectsIt) {
    const int start = Game().StartThemeOrCity();
    OpenIsland(start);
    DragList(2);
    const int dragged = Game().SelectThemeId;
    ASSERT_NE(dragged, start) << "the drag left the island the hub showed";
    // The camera frames the dragged-to island; its neighbours show around it.
    Step(240);
    int tapped = -1;
    for (int island = 0; island < static_cast<int>(ThemeData::IslandCount) && tapped < 0; ++island) {
        if (island == dragged) {
            continue;
        }
        if (const std::optional<glm::vec2> point = IslandPoint(island)) {
            TapAt(*point);
            if (Game().SelectThemeId != dragged) {
                tapped = island;
            }
        }
    }
    ASSERT_GE(tapped, 0) << "no other island could be tapped in the view of island " << dragged;
    EXPECT_EQ(Game().SelectThemeId, tapped);
    EXPECT_EQ(Hub().State, EduState::Level1);
    EXPECT_EQ(CentredItem(), Store().GetThemeData()->GetThemeElementData(tapped).UIOrder)
        << "the list centres the tapped island at once";
    Step(120);
    EXPECT_EQ(Game().SelectThemeId, tapped) << "the list keeps the tapped island once it has settled";
    EXPECT_EQ(CentredItem(), Store().GetThemeData()->GetThemeElementData(tapped).UIOrder);
    EXPECT_TRUE(
        Shows("IslandList/ThemeSelectScroll/Grid/Island" + std::to_string(tapped) + "/SelectedSprite"));
}

} // namespace
