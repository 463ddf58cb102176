// A steady hub frame with the character list shown allocates nothing while every head of
// the strip is ticked and the ability bar slides after a level-up: the booted game on the
// shipped hub, the list opened by the paw button and swiped to the fox.
#include "engine/widgets/Sprite.h"
#include "support/Allocations.h"
#include "support/CharacterListFinger.h"

#include <gtest/gtest.h>

namespace {

using namespace characterlist;

class CharacterSelectAllocation : public CharacterListTest {};

TEST_F(CharacterSelectAllocation, AShownListWithItsBarSlidingAllocatesNothing) {
    ASSERT_NO_FATAL_FAILURE(SwipeTo(PositionOf(Fox)));
    EXPECT_EQ(AllocationsDuring([&]() { Step(30); }), 0) << "the list at rest";
    SetCoins(1000000);
    Step();
    Tap("CharacterLevelUpButton");
    const engine::Sprite& bar =
        *Part("CharacterDetailMessage/AbilityProgress").GetComponent<engine::Sprite>();
    const float sliding = bar.FillAmount();
    ASSERT_LT(sliding, 1.0f) << "the bar filled at once";
    EXPECT_EQ(AllocationsDuring([&]() { Step(3); }), 0) << "the bar sliding";
    EXPECT_GT(bar.FillAmount(), sliding) << "the bar stood still while counted";
}

} // namespace
