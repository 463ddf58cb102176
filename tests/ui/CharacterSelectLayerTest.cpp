// The character list on the booted game over the shipped hub, opened by the paw button and
// swiped by a finger: found kinds lead the strip, the centred kind decides the selection
// (a found kind of another kind is selected, another animal of the selected kind keeps the
// selection, a kind not found yet shows its island and leaves the selection and its frame
// alone), how each head looks, what the card says about the ability and the level-up
// button, and the language button re-texting every label of the screen.
#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/GlobalColorConst.h"
#include "support/CharacterListFinger.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace characterlist;

class CharacterSelect : public CharacterListTest {
protected:
    static std::string Text(const std::string& path) {
        const engine::Label* label = Part(path).GetComponent<engine::Label>();
        return label ? label->Text() : "<no label>";
    }
    static const engine::Sprite& SpriteOf(engine::GameObject& object) {
        return *object.GetComponent<engine::Sprite>();
    }
    static bool Shown(engine::GameObject& item, const char* child) {
        return item.FindChild(child)->ActiveSelf();
    }
    // The display position whose item wears the selection frame; -1 when none does.
    static int FramedPosition() {
        const int count = static_cast<int>(Part("CharacterSelectScroll/Grid").GetTransform().ChildCount());
        for (int position = 0; position < count; ++position) {
            if (Shown(Item(position), "SelectedFrame")) {
                return position;
            }
        }
        return -1;
    }
};

// The strip holds one head per kind: the kinds with a found animal first, then the others,
// each group in the configured order.
TEST_F(CharacterSelect, FoundKindsLeadTheStripInTheirOrder) {
    const nlohmann::json config = engine::Resources::Get().LoadJson("DataConfig/Character Data Config");
    std::vector<nlohmann::json> kinds(config.at("CharacterTypeList").begin(),
                                      config.at("CharacterTypeList").end());
    std::ranges::sort(kinds, {}, [](const nlohmann::json& kind) { return kind.at("Order").get<int>(); });
    const CharacterData& characters = *Store().GetCharacterData();
    std::vector<int> expected;
    for (const bool found : {true, false}) {
        for (const nlohmann::json& kind : kinds) {
            const int type = kind.at("TypeId").get<int>();
            if (characters.IsCharacterTypeUnlock(type) == found) {
                expected.push_back(type);
            }
        }
    }
    ASSERT_EQ(Part("CharacterSelectScroll/Grid").GetTransform().ChildCount(), expected.size())
        << "one item per kind";
    for (std::size_t position = 0; position < expected.size(); ++position) {
        SCOPED_TRACE(position);
        const int type = expected[position];
        engine::GameObject& item = Item(static_cast<int>(position));
        char head[8];
        std::snprintf(head, sizeof head, "%03d", type);
        EXPECT_EQ(SpriteOf(*item.FindChild("Head")).SpriteName(), head);
        EXPECT_EQ(SpriteOf(*item.FindChild("Head")).Color(), characters.IsCharacterTypeUnlock(type)
                                                                 ? GlobalColorConst::OriColor
                                                                 : GlobalColorConst::LockColor);
    }
    EXPECT_EQ(PositionOf(Sheep), 0);
    EXPECT_EQ(PositionOf(Fox), 1);
    EXPECT_EQ(PositionOf(Pigeon), 3) << "the pigeon leads the kinds not found";
}

// Each step starts where the last one left the list.
TEST_F(CharacterSelect, TheCentredKindDecidesTheSelection) {
    struct Case {
        const char* Name;
        // The swipe's target, or the 3D hub's pick of an animal.
        int CentreOn;
        int PickedInHub;
        int Selected;
        const char* NameText;
        const char* IslandLine;
        int Framed;
    };
    const Case cases[] = {
        {"a found kind of another kind", Fox, -1, Fox, "Fox", "", Fox},
        {"the first found animal of the sheep", Sheep, -1, Sheep, "Sheep", "", Sheep},
        {"the other sheep picked in the 3D hub stays selected", -1, OtherSheep, OtherSheep, "Sheep", "",
         Sheep},
        {"the fox again", Fox, -1, Fox, "Fox", "", Fox},
        {"a kind not found yet keeps the fox", Pigeon, -1, Fox, "Pigeon", "Found on City island", Fox},
        {"back to the sheep", Sheep, -1, Sheep, "Sheep", "", Sheep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.CentreOn >= 0) {
            ASSERT_NO_FATAL_FAILURE(SwipeTo(PositionOf(c.CentreOn)));
        } else {
            UiManager::Instance()->SelectCharacter(c.PickedInHub);
            Step(30);
        }
        EXPECT_EQ(Game().SelectCharacterId, c.Selected);
        EXPECT_EQ(Text("CharacterNameLabel"), c.NameText);
        EXPECT_EQ(Text("CharacterStateLabel"), c.IslandLine);
        EXPECT_EQ(Part("CharacterDetailMessage").ActiveSelf(), c.IslandLine[0] == '\0');
        EXPECT_EQ(FramedPosition(), PositionOf(c.Framed));
    }
}

TEST_F(CharacterSelect, EachHeadShowsItsStateAndOnlyTheSelectedOneItsLevel) {
    ASSERT_NO_FATAL_FAILURE(SwipeTo(PositionOf(Fox)));
    struct Case {
        const char* Name;
        int Character;
        glm::vec4 Tint;
        bool Selected;
        bool Level;
        bool Lock;
    };
    const Case cases[] = {
        {"the selected fox", Fox, GlobalColorConst::OriColor, true, true, false},
        {"a found sheep", Sheep, GlobalColorConst::OriColor, false, false, false},
        {"the pigeon not found", Pigeon, GlobalColorConst::LockColor, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::GameObject& item = Item(PositionOf(c.Character));
        EXPECT_EQ(SpriteOf(*item.FindChild("Head")).Color(), c.Tint);
        EXPECT_EQ(SpriteOf(*item.FindChild("SelectedHead")).Color(), c.Tint);
        EXPECT_EQ(Shown(item, "Head"), !c.Selected);
        EXPECT_EQ(Shown(item, "SelectedHead"), c.Selected);
        EXPECT_EQ(Shown(item, "SelectedFrame"), c.Selected);
        EXPECT_EQ(Shown(item, "Unlocked"), c.Level);
        EXPECT_EQ(Shown(item, "Locked"), c.Lock);
    }
    EXPECT_EQ(Item(PositionOf(Fox)).FindChild("Unlocked/LevelLabel")->GetComponent<engine::Label>()->Text(),
              "Lv.2");
}

// The ability lasts its kind's bonus and two seconds; the bar shows the level of the top
// level; a kind whose animals never level shows the top-level look at level 1.
TEST_F(CharacterSelect, TheCardReadsTheAbilityTimeLevelAndPrice) {
    ASSERT_FLOAT_EQ(DataBalance::Instance()->Config.CharacterPara4, 0.5f)
        << "the times below are worked out for half a second a level";
    const CharacterData& characters = *Store().GetCharacterData();
    const int start = Game().SelectCharacterId;
    ASSERT_EQ(characters.GetCharacterAbilityType(start), BuffType::CloneBuff) << "the start animal clones";
    struct Case {
        const char* Name;
        int Character;
        const char* Ability;
        const char* Time;
        bool MaxLook;
    };
    const Case cases[] = {
        {"the fox at level 2", Fox, "Dash", "Ability time 2.5s", false},
        {"a sheep at level 1", Sheep, "Tiny", "Ability time 2.0s", false},
        {"the start animal, a clone", start, "Clone", "Ability time 2.0s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(SwipeTo(PositionOf(c.Character)));
        EXPECT_EQ(Text("CharacterDetailMessage/AbilityNameLabel"), c.Ability);
        EXPECT_EQ(Text("CharacterDetailMessage/AbilityProgress/ProgressLabel"), c.Time);
        EXPECT_EQ(Part("CharacterDetailMessage/CharacterLevelUpButton/Max").ActiveSelf(), c.MaxLook);
        EXPECT_EQ(Part("CharacterDetailMessage/CharacterLevelUpButton/Price").ActiveSelf(), !c.MaxLook);
        if (!c.MaxLook) {
            EXPECT_EQ(Text("CharacterDetailMessage/CharacterLevelUpButton/Price/Cost"),
                      std::to_string(characters.GetAddCharacterLevelPrice(c.Character)));
        }
        EXPECT_FLOAT_EQ(SpriteOf(Part("CharacterDetailMessage/AbilityProgress")).FillAmount(),
                        static_cast<float>(characters.GetCharacterLevel(c.Character)) /
                            static_cast<float>(characters.GetCharacterMaxLevel(c.Character)));
    }
}

// The language button has every label the list shows read its text again.
TEST_F(CharacterSelect, TheLanguageButtonRetextsEveryLabelOfTheList) {
    ASSERT_NO_FATAL_FAILURE(SwipeTo(PositionOf(Fox)));
    std::vector<engine::Label*> labels;
    Part("").GetComponentsInChildren(labels);
    std::vector<std::string> texts;
    for (engine::Label* label : labels) {
        texts.push_back(label->Text());
        label->SetText("stale");
    }
    ASSERT_GE(labels.size(), 7U) << "the card's labels and the selected head's level";
    Press("LanguageButton", -1);
    Step();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->Text(), texts[i]) << labels[i]->GetGameObject()->Name();
    }
    EXPECT_EQ(Text("CharacterNameLabel"), "Fox");
}

} // namespace
