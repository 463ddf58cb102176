// The picture compositors on the real game: the hub's icon strip redraws only what changed
// and applies its atlas once, skips the islands and characters that have no picture, the
// share poster writes the character and names its head icon, and the poster view takes a
// picture of its area's size only.
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Sprite.h"
#include "frame/types/BuffType.h"
#include "pools/TextureCache.h"
#include "support/GameHarness.h"
#include "support/Must.h"
#include "ui/UiBaseTexture.h"
#include "ui/UiEduPosterTexture.h"
#include "ui/UiPosterTexture.h"

#include <gtest/gtest.h>

namespace {

// The pixels of a sprite's area, bottom row first, as the cache holds pictures.
TextureCache::Pixels AreaPixels(const engine::Atlas& atlas, const std::string& sprite) {
    const engine::SpriteData* area = &Must(atlas.FindSprite(sprite), "the sprite " + sprite);
    const engine::Texture& texture = *atlas.GetTexture();
    TextureCache::Pixels pixels;
    // The atlas counts Y from the top edge while the texture stores its bottom row first, so the
    // area's lowest row is found from the other end: in a texture 100 high, an area at Y 10 that
    // is 20 high starts at stored row 70.
    const int bottom = texture.Height() - area->Y - area->Height;
    for (int row = 0; row < area->Height; ++row) {
        // Four bytes a pixel; the row offset is multiplied in size_t so that a large texture
        // cannot overflow int.
        const auto* begin = texture.Pixels().data() + 4 * (static_cast<std::size_t>(bottom + row) *
                                                               static_cast<std::size_t>(texture.Width()) +
                                                           static_cast<std::size_t>(area->X));
        pixels.insert(pixels.end(), begin, begin + 4 * area->Width);
    }
    return pixels;
}

// The accessors are public because the case table below calls them through an IconStripTest
// reference from inside a test class derived from it, where protected members of this base would
// be out of reach.
class PictureTest : public ::testing::Test {
public:
    void SetUp() override { game.FinishStartUp(); }

    GameData& Game() { return *DataManager::Instance()->GetGameData(); }
    CharacterData& Characters() { return *DataManager::Instance()->GetCharacterData(); }
    ThemeData& Themes() { return *DataManager::Instance()->GetThemeData(); }
    const TextureCache& Cache() { return *TextureCache::Instance(); }
    // Applying the atlas raises its texture's version by one, so the tests compare the value
    // before and after instead of expecting a fixed number.
    std::uint64_t Applied() { return common->GetTexture()->Version(); }

    // Declared before the atlas handle: members are built in this order and destroyed in reverse,
    // so the game is up before Atlas::Get runs and is still there when the handle goes.
    GameHarness game{{.TutorialFinished = true}};
    std::shared_ptr<engine::Atlas> common = engine::Atlas::Get("Atlas/Common");
};

class IconStripTest : public PictureTest {
protected:
    // The selections must be in place before the strip's first Update, because the tests take the
    // pictures it draws as their starting point.
    void SetUp() override {
        PictureTest::SetUp();
        Game().StartCharacterId = 350;
        Game().SelectCharacterId = 350;
        Game().SelectThemeId = 0;
        Themes().GetThemeElementData(0).Level = 2;
        strip = std::make_unique<UiBaseTexture>(common);
        strip->Update();
    }
    const TextureCache::Pixels& CharacterPicture(int id) {
        return Cache().GetCharacterCache(Characters().GetCharacterType(id));
    }
    // Ability types count from 1 and the cached pictures from 0, so type 1 has picture 0.
    const TextureCache::Pixels& AbilityPicture(int id) {
        return Cache().GetAbilityCache(static_cast<int>(Characters().GetCharacterAbilityType(id)) - 1);
    }

    std::unique_ptr<UiBaseTexture> strip;
};

TEST_F(IconStripTest, TheFirstFrameDrawsAllThreeAreasAndAppliesOnce) {
    EXPECT_EQ(AreaPixels(*common, "character_icon"), CharacterPicture(350));
    EXPECT_EQ(AreaPixels(*common, "ability_icon"), AbilityPicture(350));
    // Island 0 at level 2 takes picture 1. Together with the later checks (level 3 gives 2, island
    // 4 at level 1 gives 12) this fits island * 3 + level - 1.
    EXPECT_EQ(AreaPixels(*common, "vending_icon"), Cache().GetVendingCache(1));
}

TEST_F(IconStripTest, NothingChangedRedrawsNothingAndTwoChangesApplyOnce) {
    // Read after the Update in SetUp, when the strip already shows the current selection.
    const std::uint64_t before = Applied();
    strip->Update();
    EXPECT_EQ(Applied(), before);

    // A new character changes two areas, the head and the ability, yet the version may rise by
    // only one: both have to be written before the atlas is applied.
    Game().StartCharacterId = 10;
    Game().SelectCharacterId = 10;
    strip->Update();
    EXPECT_EQ(Applied(), before + 1);
    EXPECT_EQ(AreaPixels(*common, "character_icon"), CharacterPicture(10));
    EXPECT_EQ(AreaPixels(*common, "ability_icon"), AbilityPicture(10));

    // The island stays the same and only its level changes, so the strip has to follow the level
    // as well as the selection.
    Themes().GetThemeElementData(0).Level = 3;
    strip->Update();
    EXPECT_EQ(Applied(), before + 2);
    EXPECT_EQ(AreaPixels(*common, "vending_icon"), Cache().GetVendingCache(2));
    Game().SelectThemeId = 4;
    Themes().GetThemeElementData(4).Level = 1;
    strip->Update();
    EXPECT_EQ(AreaPixels(*common, "vending_icon"), Cache().GetVendingCache(12));
}

TEST_F(IconStripTest, IslandsWithoutMachinesAndCharactersWithoutAbilityPicturesChangeNothing) {
    struct Case {
        const char* What;
        std::function<void(IconStripTest&)> Select;
    };
    const std::vector<Case> cases = {
        {"an island of level 0",
         [](IconStripTest& t) {
             t.Themes().GetThemeElementData(5).Level = 0;
             t.Game().SelectThemeId = 5;
         }},
        {"the party island",
         [](IconStripTest& t) { t.Game().SelectThemeId = static_cast<int>(ThemeType::ThemeParty); }},
        {"a locked place", [](IconStripTest& t) { t.Game().SelectCharacterId = -3; }},
        {"a character of the god buff",
         [](IconStripTest& t) {
             t.Characters().GetCharacterTypeElementData(10).AbilityType = BuffType::GlobalGodBuff;
             t.Game().SelectCharacterId = 10;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The pixels and the version are read before Select, so a case passes only if its Update
        // leaves both as they were.
        const TextureCache::Pixels ability = AreaPixels(*common, "ability_icon");
        const TextureCache::Pixels vending = AreaPixels(*common, "vending_icon");
        const std::uint64_t before = Applied();
        c.Select(*this);
        EXPECT_NO_THROW(strip->Update());
        EXPECT_EQ(Applied(), before);
        EXPECT_EQ(AreaPixels(*common, "ability_icon"), ability);
        EXPECT_EQ(AreaPixels(*common, "vending_icon"), vending);
        // Back to the selection of SetUp, so that the next case starts from the same pictures. The
        // level and the ability type a case has written stay changed, but no later case selects
        // them.
        Game().SelectThemeId = 0;
        Game().SelectCharacterId = 350;
        strip->Update();
    }
}

TEST_F(PictureTest, TheSharePosterDrawsTheCharacterAndNamesItsHeadIconInThreeDigits) {
    const std::shared_ptr<engine::Atlas> share = engine::Atlas::Get("Atlas/Share");
    // The head icon reads the common atlas while the character is drawn into the share atlas, so
    // the two results are checked in different places.
    auto* icon = game.World().CreateGameObject("Icon")->AddComponent<engine::Sprite>();
    icon->SetAtlas(common);
    UiPosterTexture poster(share, icon);
    for (const auto& [id, name] :
         std::vector<std::pair<int, std::string>>{{7, "007"}, {42, "042"}, {74, "074"}}) {
        const std::uint64_t before = share->GetTexture()->Version();
        poster.ReplaceTexture(id);
        EXPECT_EQ(icon->SpriteName(), name);
        // The padded name must also lead to a sprite of the icon's atlas; the name check alone
        // would pass for any text.
        EXPECT_NE(icon->Data(), nullptr) << name;
        EXPECT_EQ(AreaPixels(*share, "000"), Cache().GetCharacterCache(id));
        EXPECT_EQ(share->GetTexture()->Version(), before + 1);
    }
}

TEST_F(PictureTest, ThePosterViewTakesOnlyAPictureOfItsAreasSize) {
    UiEduPosterTexture view(common);
    const engine::SpriteData& area = *common->FindSprite("poster");
    const TextureCache::Pixels before = AreaPixels(*common, "poster");
    // Three rows of white at the area's full width: the byte count does not fit the area, so its
    // pixels must stay as they were.
    view.ReplaceTexture(TextureCache::Pixels(4 * static_cast<std::size_t>(area.Width) * 3, 255));
    EXPECT_EQ(AreaPixels(*common, "poster"), before);

    TextureCache::Pixels picture(4 * static_cast<std::size_t>(area.Width * area.Height));
    for (std::size_t i = 0; i < picture.size(); ++i) {
        // The bytes run through 0 to 250 in steps of 7 (byte 35 is 245, byte 36 is 1).
        // Neighbouring rows differ unless a row's length is a multiple of 251, so a flipped or
        // shifted copy would not compare equal.
        picture[i] = static_cast<std::uint8_t>(i * 7 % 251);
    }
    view.ReplaceTexture(picture);
    EXPECT_EQ(AreaPixels(*common, "poster"), picture);
}

} // namespace
