// A player's finger on the character list of the shipped hub: the paw button opens it, a
// swipe of the strip centres and selects the fox, and a tap on the level-up button pays its
// price and raises the fox's kind: the head's level reads the new level, the ability bar
// slides up a little each frame to full and the button turns to its top-level look, where a
// further tap pays nothing. Touches go through the headless device and the screens' hit test.
#include "data/CharacterData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/CharacterListFinger.h"
#include "ui/CharacterAbilityProcess.h"
#include "ui/SlidingFill.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace characterlist;

class CharacterListTouch : public CharacterListTest {};

TEST_F(CharacterListTouch, ASwipeSelectsTheFoxAndATapOnLevelUpPaysAndRaisesIt) {
    ASSERT_NO_FATAL_FAILURE(SwipeTo(PositionOf(Fox)));
    ASSERT_EQ(Game().SelectCharacterId, Fox);
    const CharacterData& characters = *Store().GetCharacterData();
    ASSERT_EQ(characters.GetCharacterLevel(Fox) + 1, characters.GetCharacterMaxLevel(Fox))
        << "the fox is one level below its top";
    const int price = std::stoi(Part("CharacterDetailMessage/CharacterLevelUpButton/Price/Cost")
                                    .GetComponent<engine::Label>()
                                    ->Text());
    ASSERT_EQ(price, characters.GetAddCharacterLevelPrice(Fox));
    SetCoins(price + 500);
    Step();

    const engine::Sprite& bar =
        *Part("CharacterDetailMessage/AbilityProgress").GetComponent<engine::Sprite>();
    float fill = bar.FillAmount();
    Tap("CharacterLevelUpButton");
    EXPECT_EQ(characters.GetCharacterLevel(Fox), characters.GetCharacterMaxLevel(Fox));
    EXPECT_EQ(Coins(), 500) << "the level-up paid its price";
    int frames = 0;
    for (; frames < 60 && bar.FillAmount() < 1.0f; ++frames) {
        const float before = bar.FillAmount();
        Step();
        EXPECT_GE(bar.FillAmount(), before) << "the bar went down";
        EXPECT_LE(bar.FillAmount() - before, SlidingFill::MaxStepPerFrame + 1e-6f) << "the bar jumped";
    }
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f) << "the bar never filled";
    EXPECT_GT(bar.FillAmount(), fill);
    EXPECT_EQ(Item(PositionOf(Fox)).FindChild("Unlocked/LevelLabel")->GetComponent<engine::Label>()->Text(),
              "Lv." + std::to_string(characters.GetCharacterMaxLevel(Fox)));
    EXPECT_EQ(
        Part("CharacterDetailMessage/AbilityProgress/ProgressLabel").GetComponent<engine::Label>()->Text(),
        "Ability time 3.0s");
    EXPECT_TRUE(Part("CharacterDetailMessage/CharacterLevelUpButton/Max").ActiveSelf());
    EXPECT_FALSE(Part("CharacterDetailMessage/CharacterLevelUpButton/Price").ActiveSelf());

    Tap("CharacterLevelUpButton");
    Step();
    EXPECT_EQ(Coins(), 500) << "a kind at its top level was paid for";
}

} // namespace
