// A steady hub frame allocates nothing: the booted game on the shipped hub with every island
// unlocked at its top level and every character found, so that every slot shows its model,
// counted over two seconds of the whole-hub view once the models are made.
#include "data/CharacterData.h"
#include "data/ThemeData.h"
#include "game/flow/ShippedHub.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>

namespace {

class HubFrameAllocation : public hubtest::HubTest {};

TEST_F(HubFrameAllocation, ASteadyFrameOfTheWholeHubWithEveryCharacterShownAllocatesNothing) {
    ThemeData& themes = *Store().GetThemeData();
    CharacterData& characters = *Store().GetCharacterData();
    for (std::size_t theme = 0; theme < ThemeData::IslandCount; ++theme) {
        themes.GetThemeElementData(static_cast<int>(theme)).Level = ThemeElementData::MaxLevel;
        for (const int id : characters.GetAllCharacterInTheme(static_cast<ThemeType>(theme))) {
            characters.FindCharacter(id);
        }
    }
    Step(240);
    ASSERT_EQ(Hub().State, EduState::Level0);
    EXPECT_EQ(AllocationsDuring([&]() { Step(120); }), 0);
}

} // namespace
