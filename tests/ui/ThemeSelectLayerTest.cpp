// The hub screen's island list on the booted game over the shipped hub, driven by a finger:
// dragging the list selects the centred island in list order with its name, marks and lock;
// a locked island's preview comes up and goes the frame after the player unlocks it; the
// two unlock conditions name what the island needs and tick what is done; the all-found line
// comes the frame after the last animal of the island is found; the language button has
// every text of the screen read again; the preview's picture shows the island and two of its
// animals; a steady frame allocates nothing.
#include "data/CharacterData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "engine/anim/Tweener.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "pools/TextureCache.h"
#include "services/LocalizationManager.h"
#include "support/Allocations.h"
#include "support/IslandListFinger.h"
#include "support/ScreenTaps.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using hubtest::IslandListTest;

constexpr int City = 0;
constexpr int Farm = 1;

const LocalizationDataElement& Bank() {
    return LocalizationManager::Instance()->CurTextBank();
}
std::string Word(UiStaticLabelTextType type) {
    return Bank().GetStaticLabelText(type);
}
std::string Item(int item) {
    return "IslandList/ThemeSelectScroll/Grid/Island" + std::to_string(item);
}

// The pixels of an area of the common atlas, bottom row first, as the cache holds pictures.
TextureCache::Pixels AreaPixels(const std::string& sprite) {
    const engine::Atlas& atlas = *engine::Atlas::Get("Atlas/Common");
    const engine::SpriteData* area = atlas.FindSprite(sprite);
    if (!area) {
        throw std::runtime_error("the common atlas has no " + sprite);
    }
    const engine::Texture& texture = *atlas.GetTexture();
    const auto width = static_cast<std::size_t>(texture.Width());
    const auto bottom = static_cast<std::size_t>(texture.Height() - area->Y - area->Height);
    TextureCache::Pixels pixels;
    for (std::size_t row = 0; row < static_cast<std::size_t>(area->Height); ++row) {
        const auto* begin =
            texture.Pixels().data() + 4 * ((bottom + row) * width + static_cast<std::size_t>(area->X));
        pixels.insert(pixels.end(), begin, begin + 4 * area->Width);
    }
    return pixels;
}

class IslandList : public IslandListTest {
protected:
    void SetUp() override {
        IslandListTest::SetUp();
        OpenIsland(Game().StartThemeOrCity());
    }
    static ThemeData& Themes() { return *Store().GetThemeData(); }
    static bool Locked(int island) {
        return Themes().CheckUnlockCondition(static_cast<ThemeType>(island), false);
    }
    // Drags the list from the centred item to item `item`, at most three items a drag so
    // that the finger stays on the screen.
    void DragTo(int item) {
        for (int drags = 0; drags < 4 && CentredItem() != item; ++drags) {
            DragList(std::clamp(item - CentredItem(), -3, 3));
        }
    }
    // Selects island `island` afresh: the list goes to a neighbour and back.
    void Reselect(int island) {
        DragTo(island == 0 ? 1 : island - 1);
        DragTo(Themes().GetThemeElementData(island).UIOrder);
    }
    static void RaisePopularityTo(int level) {
        PopularityData& popularity = *Store().GetPopularityData();
        while (popularity.PopularityLevel() < level) {
            popularity.AddPopularity(popularity.NextPopularityLevelGoal() -
                                     popularity.NextPopularityLevelCur() + 1);
        }
        ASSERT_EQ(popularity.PopularityLevel(), level) << "the popularity level cannot be reached exactly";
    }
};

TEST_F(IslandList, DraggingTheListSelectsTheCentredIslandInListOrder) {
    ASSERT_EQ(CentredItem(), 0) << "the city opens first";
    struct Case {
        int Drag;
        int Centred;
    };
    // The list stops at its last and first items.
    const std::vector<Case> cases = {{1, 1}, {2, 3}, {-1, 2}, {3, 5}, {2, 7}, {1, 7}, {-4, 3}, {-4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("drag " + std::to_string(c.Drag) + " to item " + std::to_string(c.Centred));
        DragList(c.Drag);
        ASSERT_EQ(CentredItem(), c.Centred);
        const int island = static_cast<int>(Themes().GetOrderTheme(c.Centred));
        EXPECT_EQ(Game().SelectThemeId, island);
        EXPECT_EQ(Hub().State, EduState::Level1);
        EXPECT_EQ(Text("IslandList/ThemeNameLabel"), Bank().GetThemeName(island));
        EXPECT_EQ(Text("IslandList/ThemeLockLabel"),
                  Locked(island) ? Word(UiStaticLabelTextType::ThemeLock) : "");
        EXPECT_EQ(Shows("IslandList/ThemeStateLabel"), !Locked(island));
        EXPECT_FALSE(Shows("HatchEgg")) << "the egg panel stays hidden";
        for (int item = 0; item < static_cast<int>(ThemeData::IslandCount); ++item) {
            SCOPED_TRACE("item " + std::to_string(item));
            EXPECT_EQ(Part(Item(item) + "/Badge").GetComponent<engine::Sprite>()->SpriteName(),
                      std::to_string(item));
            EXPECT_EQ(Shows(Item(item) + "/SelectedSprite"), item == island);
            EXPECT_EQ(Shows(Item(item) + "/LockedSprite"), Locked(item));
        }
    }
}

TEST_F(IslandList, ALockedIslandsPreviewGoesTheFrameAfterThePlayerUnlocksIt) {
    struct Case {
        int Level;
        bool Preview;
    };
    for (const Case& c : {Case{-1, true}, Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        Themes().GetThemeElementData(Farm).Level = c.Level;
        Reselect(Farm);
        EXPECT_EQ(c.Preview ? PreviewUp() : PreviewDown(), true);
    }
    Themes().GetThemeElementData(Farm).Level = 0;
    Reselect(Farm);
    ASSERT_TRUE(PreviewUp());
    SetCoins(Themes().GetUnlockPrice(ThemeType::ThemeRural) + 100);
    RaisePopularityTo(std::max(Store().GetPopularityData()->PopularityLevel(),
                               Themes().UnlockNeedPopularityLevel(ThemeType::ThemeRural)));
    Step();
    ASSERT_TRUE(TapButton(m_game.Engine(), "ThemeUnlockButton")) << "the unlock button cannot be pressed";
    ASSERT_EQ(Themes().GetCurLevel(ThemeType::ThemeRural), 1);
    Step();
    EXPECT_FALSE(Part("Forenotice").GetComponent<engine::Tweener>()->PlaysForward());
    Step(30);
    EXPECT_TRUE(PreviewDown());
    EXPECT_FALSE(Shows(Item(Farm) + "/LockedSprite"));
}

// Islands by rank: each names the first island of the rank below as the one to build first,
// rank 0 and rank 1 both the city.
TEST_F(IslandList, TheSecondConditionNamesTheFirstIslandOfTheRankBelow) {
    struct Case {
        int Island;
        int First;
    };
    for (const Case& c : {Case{1, City}, Case{2, City}, Case{4, 2}, Case{6, 4}}) {
        SCOPED_TRACE("island " + std::to_string(c.Island));
        Reselect(c.Island);
        ASSERT_TRUE(PreviewUp());
        EXPECT_EQ(Text("Forenotice/Condition2/Label"),
                  Word(UiStaticLabelTextType::ThemeUnlockCondition2Front) + Bank().GetThemeName(c.First) +
                      Word(UiStaticLabelTextType::ThemeUnlockCondition2End));
        EXPECT_EQ(Shows("Forenotice/Condition2/Tick"), !Locked(c.First));
    }
}

// The city's level is the player's; the highest rank needs the most popularity.
TEST_F(IslandList, TheFirstConditionTicksWhenThePopularityLevelReachesTheNeed) {
    constexpr int Canyon = 6;
    const int need = Themes().UnlockNeedPopularityLevel(ThemeType::ThemeCanyon);
    ASSERT_GT(need, Store().GetPopularityData()->PopularityLevel()) << "the canyon needs no popularity";
    for (const int level : {need - 1, need, need + 1}) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level < Store().GetPopularityData()->PopularityLevel()) {
            continue;
        }
        RaisePopularityTo(level);
        Reselect(Canyon);
        ASSERT_TRUE(PreviewUp());
        EXPECT_EQ(Text("Forenotice/Condition1/Label"),
                  Word(UiStaticLabelTextType::ThemeUnlockCondition1Front) + std::to_string(need));
        EXPECT_EQ(Shows("Forenotice/Condition1/Tick"), level >= need);
    }
}

TEST_F(IslandList, FindingTheIslandsLastAnimalShowsTheAllFoundLineTheNextFrame) {
    CharacterData& characters = *Store().GetCharacterData();
    const auto city = ThemeType::ThemeCity;
    ASSERT_TRUE(Shows("IslandList/ThemeStateLabel"));
    while (characters.GetLockCharacterNumberInTheme(city) > 1) {
        characters.FindCharacter(characters.GetCharacterIdInTheme(city, false, 0));
    }
    Step();
    EXPECT_TRUE(Shows("IslandList/ThemeStateLabel/ToFind"));
    EXPECT_FALSE(Shows("IslandList/ThemeStateLabel/AllFound"));
    EXPECT_EQ(Text("IslandList/ThemeStateLabel/ToFind"), Word(UiStaticLabelTextType::ThemeState1) + "1");

    characters.FindCharacter(characters.GetCharacterIdInTheme(city, false, 0));
    Step();
    EXPECT_FALSE(Shows("IslandList/ThemeStateLabel/ToFind"));
    EXPECT_TRUE(Shows("IslandList/ThemeStateLabel/AllFound"));
    // The line's words are written when it first comes up.
    Step();
    EXPECT_EQ(Text("IslandList/ThemeStateLabel/AllFound"), Word(UiStaticLabelTextType::ThemeState3));
}

// The preview draws the island and its animals of ranks 0 and 2 into the common atlas; the
// hub screen's icon strip there shows the start animal and the selected island's machine.
TEST_F(IslandList, ThePreviewShowsTheIslandAndTwoOfItsAnimals) {
    const TextureCache& cache = *TextureCache::Instance();
    const CharacterData& characters = *Store().GetCharacterData();
    EXPECT_EQ(AreaPixels("character_icon"),
              cache.GetCharacterCache(characters.GetCharacterType(Game().StartCharacterId)));
    EXPECT_EQ(AreaPixels("vending_icon"),
              cache.GetVendingCache(Themes().GetCurLevel(ThemeType::ThemeCity) - 1));
    for (const int island : {4, 7}) {
        SCOPED_TRACE("island " + std::to_string(island));
        Reselect(island);
        ASSERT_TRUE(PreviewUp());
        const auto theme = static_cast<ThemeType>(island);
        EXPECT_EQ(AreaPixels("00"), cache.GetThemeForenoticeCache(island));
        EXPECT_EQ(AreaPixels("01"), cache.GetCharacterCache(characters.GetCharacterTypeInTheme(theme, 0)));
        EXPECT_EQ(AreaPixels("02"), cache.GetCharacterCache(characters.GetCharacterTypeInTheme(theme, 2)));
    }
}

TEST_F(IslandList, ASteadyFrameOfTheListWithAPreviewUpAllocatesNothing) {
    Reselect(Farm);
    ASSERT_TRUE(PreviewUp());
    Step(2);
    EXPECT_EQ(AllocationsDuring([&]() { Step(60); }), 0);
}

// Every label of the screen, shown or hidden, with the preview of a locked island up.
TEST_F(IslandList, TheLanguageButtonRetextsEveryLabelOfTheScreen) {
    Reselect(4);
    ASSERT_TRUE(PreviewUp());
    std::vector<engine::Label*> labels;
    std::vector<std::string> texts;
    std::vector<engine::Label*> all;
    Part("").GetComponentsInChildren(all, true);
    for (engine::Label* label : all) {
        if (!label->Text().empty()) {
            labels.push_back(label);
            texts.push_back(label->Text());
            label->SetText("stale");
        }
    }
    ASSERT_GE(labels.size(), 5U) << "the name, the state and both conditions";
    Press("LanguageButton", -1);
    Step();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->Text(), texts[i]) << labels[i]->GetGameObject()->Name();
    }
    EXPECT_EQ(Text("IslandList/ThemeNameLabel"), Bank().GetThemeName(4));
}

} // namespace
