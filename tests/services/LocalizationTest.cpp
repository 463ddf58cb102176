// The language and text bank of the application: locales to language ids, the bank and
// font each language gets, the line breaks of the common texts, lookups outside a bank's
// arrays, and the shipped banks themselves.
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/World.h"
#include "frame/GlobalStringConst.h"
#include "frame/types/BuffType.h"
#include "frame/types/ThemeType.h"
#include "services/LocalizationManager.h"
#include "support/BareGame.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using Texts = std::vector<std::string> LocalizationDataElementConfig::*;

// Pairs an array's name, used in failure messages, with a pointer to that member, so one loop can
// go over the same array in any bank.
struct BankArray {
    const char* Name;
    Texts Array;
};

const std::vector<BankArray>& BankArrays() {
    // Built on the first call and shared afterwards. The small test bank and the size comparison
    // of the shipped banks both go through this list, so an array added to the config is covered
    // by them only once it is listed here.
    static const std::vector<BankArray> arrays = {
        {"CharacterDescribeArray", &LocalizationDataElementConfig::CharacterDescribeArray},
        {"CharacterTypePriceArray", &LocalizationDataElementConfig::CharacterTypePriceArray},
        {"CharacterNameArray", &LocalizationDataElementConfig::CharacterNameArray},
        {"CharacterTypeNameArray", &LocalizationDataElementConfig::CharacterTypeNameArray},
        {"ThemeDescribeArray", &LocalizationDataElementConfig::ThemeDescribeArray},
        {"ThemeNameArray", &LocalizationDataElementConfig::ThemeNameArray},
        {"VendingMachineNameArray", &LocalizationDataElementConfig::VendingMachineNameArray},
        {"AbilityNameArray", &LocalizationDataElementConfig::AbilityNameArray},
        {"AbilityDescribeArray", &LocalizationDataElementConfig::AbilityDescribeArray},
        {"MissionDescribeArray", &LocalizationDataElementConfig::MissionDescribeArray},
        {"CommonLabelTextArray", &LocalizationDataElementConfig::CommonLabelTextArray},
        {"TipTextArray", &LocalizationDataElementConfig::TipTextArray},
        {"TutorialMessageArray", &LocalizationDataElementConfig::TutorialMessageArray},
    };
    return arrays;
}

nlohmann::json ReadContent(const std::string& assetPath) {
    // Asset paths in the content are written without their extension, so it is added here.
    std::ifstream in(std::filesystem::path(TAGALONG_CONTENT_DIR) / (assetPath + ".json"));
    // An ASSERT cannot be used in a function that returns a value. This check names the file, and
    // the parse below then throws on the unreadable stream and ends the test.
    EXPECT_TRUE(in) << assetPath;
    return nlohmann::json::parse(in);
}

// The localization manager's fields in the start-up scene.
const nlohmann::json& ShippedManagerFields() {
    return TestWorld::StartUpFields("LocalizationManager");
}

TEST(LocalizationLanguage, SystemLocalesChooseTheLanguageId) {
    struct Case {
        std::vector<std::string> Locales;
        LanguageType Expected;
    };
    // A script decides before a region does: zh_Hans_HK is Simplified although zh-HK is
    // Traditional, and zh-Hant-CN is Traditional although zh-CN is Simplified. Underscores work
    // like hyphens. Only the first locale counts, so en-GB before zh-CN gives English, and so do
    // other languages and an empty list.
    const std::vector<Case> cases = {
        {{"zh-Hans"}, LanguageType::SimpleChinese},
        {{"zh-CN"}, LanguageType::SimpleChinese},
        {{"zh-SG"}, LanguageType::SimpleChinese},
        {{"zh_Hans_HK"}, LanguageType::SimpleChinese},
        {{"zh-Hant"}, LanguageType::TraditionalChinese},
        {{"zh-TW"}, LanguageType::TraditionalChinese},
        {{"zh-HK"}, LanguageType::TraditionalChinese},
        {{"zh-MO"}, LanguageType::TraditionalChinese},
        {{"zh-Hant-CN"}, LanguageType::TraditionalChinese},
        {{"en-US"}, LanguageType::English},
        {{"en-GB", "zh-CN"}, LanguageType::English},
        {{"ja-JP"}, LanguageType::English},
        {{"ru-RU"}, LanguageType::English},
        {{"fr-FR"}, LanguageType::English},
        {{"de-DE"}, LanguageType::English},
        {{}, LanguageType::English},
    };
    for (const Case& c : cases) {
        // Calling front() on an empty vector is undefined, so the case without locales gets a
        // label of its own.
        SCOPED_TRACE(c.Locales.empty() ? "(none)" : c.Locales.front());
        EXPECT_EQ(LocalizationManager::LanguageOfLocales(c.Locales), c.Expected);
    }
}

// A manager on a bare game, configured as the start-up scene configures it.
LocalizationManager& ConfiguredManager(BareGame& game) {
    // The component belongs to an object in the game's world, so the returned reference is good
    // only while `game` lives.
    auto* manager =
        game.Engine().GetWorld().CreateGameObject("LocalizationManager")->AddComponent<LocalizationManager>();
    // Only the configuration is loaded. FirstInit is left to each test, because the first language
    // chosen is the one that stays.
    manager->Load(engine::FieldReader(ShippedManagerFields(), "AppLoaddingScene"));
    return *manager;
}

class LocalizationStart : public ::testing::Test {
protected:
    // Must be declared before the manager: members are initialised in the order of their
    // declaration, and the manager is created inside this game.
    BareGame game;
    LocalizationManager& manager = ConfiguredManager(game);
};

TEST(LocalizationStartLanguage, EachLanguageGetsItsOwnBankAndFont) {
    struct Case {
        LanguageType Language;
        const char* Key;
        const char* Font;
    };
    // English and Simplified Chinese share the first font and Traditional Chinese takes the
    // second, so the font cannot be found by using the language id as an index.
    const std::vector<Case> cases = {
        {LanguageType::English, "English", "Main"},
        {LanguageType::SimpleChinese, "SimplifiedChinese", "Main"},
        {LanguageType::TraditionalChinese, "TraditionalChinese", "Second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        // A new game for each language, since a second FirstInit on the same manager would keep
        // the first language.
        BareGame game;
        LocalizationManager& manager = ConfiguredManager(game);
        manager.FirstInit(c.Language);
        EXPECT_EQ(manager.GetLanguageType(), static_cast<int>(c.Language));
        EXPECT_EQ(manager.CurTextBank().GetKey(), c.Key);
        EXPECT_EQ(manager.GetFontName(), c.Font);
    }
}

TEST_F(LocalizationStart, TheFirstChoiceStaysForTheLifeOfTheGame) {
    manager.FirstInit(LanguageType::TraditionalChinese);
    // Neither a second FirstInit nor the switch to the next language changes the id or the bank
    // after the first choice.
    manager.FirstInit(LanguageType::English);
    manager.SwitchToNextLanguage();
    EXPECT_EQ(manager.GetLanguageType(), static_cast<int>(LanguageType::TraditionalChinese));
    EXPECT_EQ(manager.CurTextBank().GetKey(), "TraditionalChinese");
}

TEST_F(LocalizationStart, TheSystemLanguageChoosesOneOfTheShippedBanks) {
    // Without an argument the language comes from the machine that runs the test, so the checks
    // accept any language that has a bank and only ask that its texts can be read.
    manager.FirstInit();
    // Fatal, because the current bank is used below and there is none until a language has been
    // chosen.
    ASSERT_TRUE(manager.IsInit());
    EXPECT_LE(manager.GetLanguageType(), static_cast<int>(LanguageType::TraditionalChinese));
    EXPECT_FALSE(manager.CurTextBank().GetStaticLabelText(UiStaticLabelTextType::StartGame).empty());
}

TEST_F(LocalizationStart, ALanguageWithoutABankStopsStartUp) {
    // Japanese is a language id without a bank. The system's locales do not lead here, since ja-JP
    // becomes English, so the id has to be passed directly.
    EXPECT_THROW(manager.FirstInit(LanguageType::Japanese), engine::ContentError);
    // The failed call leaves the manager uninitialised and not half set up with a language that
    // has no texts.
    EXPECT_FALSE(manager.IsInit());
}

TEST(LocalizationConfigLoad, TooFewBanksOrFontsAreContentErrors) {
    // Each config is short in one list only, two banks where three are needed or one font where
    // two are needed, so the other list cannot be the cause of the error.
    const std::vector<nlohmann::json> configs = {
        {{"TextBankPathArray", {"a", "b"}}, {"FontArray", {"Main", "Second"}}},
        {{"TextBankPathArray", {"a", "b", "c"}}, {"FontArray", {"Main"}}},
    };
    for (const nlohmann::json& config : configs) {
        SCOPED_TRACE(config.dump());
        LocalizationConfig loaded;
        EXPECT_THROW(loaded.Load(engine::FieldReader(config, "test")), engine::ContentError);
    }
}

// A small bank: two of everything, with line marks in a common text and a name.
LocalizationDataElementConfig SmallBank() {
    LocalizationDataElementConfig bank;
    bank.Key = "Small";
    // Each text carries the name of its array and its index, such as "TipTextArray 1", so a lookup
    // that reads the wrong array gives a text that shows where it came from.
    for (const BankArray& array : BankArrays()) {
        bank.*array.Array = {std::string(array.Name) + " 0", std::string(array.Name) + " 1"};
    }
    // Replaces the filler texts. Index 1 is the text of Select, and both arrays hold the mark so
    // that the different treatment of common texts and names can be seen.
    bank.CommonLabelTextArray = {"", "Tap@to@start"};
    bank.CharacterNameArray = {"Mr@Sheep", "Cat"};
    // Runs last, once the marked texts are in place. Texts set after it would miss its work and
    // keep their marks.
    bank.Init();
    return bank;
}

TEST(LocalizationBank, CommonTextsBreakLinesAtTheMarkAndOtherTextsKeepIt) {
    const LocalizationDataElementConfig bank = SmallBank();
    const LocalizationDataElement texts(bank);
    EXPECT_EQ(texts.GetStaticLabelText(UiStaticLabelTextType::Select), "Tap\nto\nstart");
    // The lookup by key goes to the same text as the lookup by type.
    EXPECT_EQ(texts.GetStaticLabelText("Select"), "Tap\nto\nstart");
    // A name keeps its mark as written, so whoever shows it has to deal with it.
    EXPECT_EQ(texts.GetCharacterName(0), "Mr@Sheep");
}

TEST(LocalizationBank, TipsOutsideTheBankAreEmpty) {
    const LocalizationDataElementConfig bank = SmallBank();
    const LocalizationDataElement texts(bank);
    EXPECT_EQ(texts.GetTipText(1), "TipTextArray 1");
    // One below the first index, the first index past a bank of two, and one far outside.
    for (const int id : {-1, 2, 1000}) {
        EXPECT_EQ(texts.GetTipText(id), "") << id;
    }
    // An element built without a bank also answers with an empty text here, while the other
    // lookups throw for it.
    EXPECT_EQ(LocalizationDataElement().GetTipText(0), "");
}

TEST(LocalizationBank, OtherLookupsOutsideTheBankAreCallerErrors) {
    const LocalizationDataElementConfig bank = SmallBank();
    const LocalizationDataElement texts(bank);
    const LocalizationDataElement none;
    using Lookup = std::function<const std::string&(const LocalizationDataElement&, int)>;
    // A pointer to a member function can be stored here because std::function passes the element
    // as the object to call it on. GetStaticLabelText needs a lambda: it has two overloads, so its
    // bare name would be ambiguous, and it takes a label type where the others take a number.
    const std::vector<std::pair<const char*, Lookup>> lookups = {
        {"CharacterDescribe", &LocalizationDataElement::GetCharacterDescribe},
        {"CharacterName", &LocalizationDataElement::GetCharacterName},
        {"CharacterTypeName", &LocalizationDataElement::GetCharacterTypeName},
        {"CharacterTypePrice", &LocalizationDataElement::GetCharacterTypePrice},
        {"ThemeDescribe", &LocalizationDataElement::GetThemeDescribe},
        {"ThemeName", &LocalizationDataElement::GetThemeName},
        {"VendingMachineName", &LocalizationDataElement::GetVendingMachineName},
        {"AbilityName", &LocalizationDataElement::GetAbilityName},
        {"AbilityDescribe", &LocalizationDataElement::GetAbilityDescribe},
        {"TaskDescribe", &LocalizationDataElement::GetTaskDescribe},
        {"TutorialMessage", &LocalizationDataElement::GetTutorialMessage},
        {"StaticLabelText",
         [](const LocalizationDataElement& bank, int id) -> const std::string& {
             return bank.GetStaticLabelText(static_cast<UiStaticLabelTextType>(id));
         }},
    };
    for (const auto& [name, lookup] : lookups) {
        SCOPED_TRACE(name);
        // Index 1 is the last valid one in each array of the small bank, so together with index 2
        // below it fixes the exact upper limit.
        EXPECT_NO_THROW(lookup(texts, 1));
        EXPECT_THROW(lookup(texts, -1), std::out_of_range);
        EXPECT_THROW(lookup(texts, 2), std::out_of_range);
        EXPECT_THROW(lookup(none, 0), std::out_of_range);
    }
    // A key that names no label is refused in the same way as an index outside an array.
    EXPECT_THROW(texts.GetStaticLabelText("NoSuchLabel"), std::out_of_range);
    EXPECT_THROW(none.GetKey(), std::out_of_range);
}

// The three shipped banks, loaded as start-up loads them.
class ShippedBanks : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the three files are read and parsed a single time and the
    // tests only read the result.
    static void SetUpTestSuite() {
        // Being const, the reference uses the lookup that cannot add a missing key, so both names
        // must be present in the scene's fields.
        const nlohmann::json& paths = ShippedManagerFields()["Config"]["TextBankPathArray"];
        for (const nlohmann::json& path : paths) {
            const nlohmann::json json = ReadContent(path.get<std::string>());
            LocalizationDataElementConfig bank;
            bank.Load(engine::FieldReader(json, path.get<std::string>()));
            // Init follows Load, because the tests below expect common texts whose line marks have
            // already been replaced.
            bank.Init();
            Banks().push_back(std::move(bank));
        }
    }
    // Set-up appends to the list, so without this a repeated run in the same process would find
    // six banks on its second round.
    static void TearDownTestSuite() { Banks().clear(); }

    static std::vector<LocalizationDataElementConfig>& Banks() {
        // Created on first use, which needs no definition outside the class and does not depend on
        // the order in which globals are initialised.
        static std::vector<LocalizationDataElementConfig> banks;
        return banks;
    }

    // Expects a non-empty text at each id in every bank.
    static void ExpectTexts(Texts array, const char* name, const std::set<int>& ids) {
        for (const LocalizationDataElementConfig& bank : Banks()) {
            const std::vector<std::string>& texts = bank.*array;
            for (const int id : ids) {
                // Checked before the index is used, and fatal, so a short array ends this call
                // instead of being read past its end. A negative id becomes a very large number in
                // the cast and fails here too.
                ASSERT_LT(static_cast<std::size_t>(id), texts.size()) << bank.Key << " " << name;
                EXPECT_FALSE(texts[static_cast<std::size_t>(id)].empty())
                    << bank.Key << " " << name << " " << id;
            }
        }
    }

    static std::set<int> Range(int count) {
        std::set<int> ids;
        // Counts from zero and leaves the count itself out: Range(3) gives 0, 1 and 2.
        for (int id = 0; id < count; ++id) {
            ids.insert(id);
        }
        return ids;
    }

    static std::set<int> IdsOf(const std::string& assetPath, const char* list, const char* field) {
        const nlohmann::json asset = ReadContent(assetPath);
        // A set, so an id found on several elements is checked once. The ids need not be
        // consecutive or start at zero.
        std::set<int> ids;
        for (const nlohmann::json& element : asset[list]) {
            ids.insert(element[field].get<int>());
        }
        return ids;
    }
};

TEST_F(ShippedBanks, ThereAreThreeDistinctBanksIndexedAlike) {
    // Fatal, because the lines below index the first three banks directly.
    ASSERT_EQ(Banks().size(), 3u);
    EXPECT_NE(Banks()[0].Key, Banks()[1].Key);
    EXPECT_NE(Banks()[1].Key, Banks()[2].Key);
    EXPECT_NE(Banks()[0].Key, Banks()[2].Key);
    // One id is used as the index in whichever bank is current, so an array that is shorter in one
    // language would fail only for players of that language.
    for (const BankArray& array : BankArrays()) {
        EXPECT_EQ((Banks()[1].*array.Array).size(), (Banks()[0].*array.Array).size()) << array.Name;
        EXPECT_EQ((Banks()[2].*array.Array).size(), (Banks()[0].*array.Array).size()) << array.Name;
    }
}

TEST_F(ShippedBanks, EveryCommonTextButNullIsWrittenAndLineMarksAreGone) {
    // Takes Ad as the last label type. A type added after it needs this line changed, or the size
    // check below fails once the banks have its text.
    constexpr int Count = static_cast<int>(UiStaticLabelTextType::Ad) + 1;
    std::set<int> ids = Range(Count);
    // Null stands for no text, so it is left out of the check for non-empty texts. The first entry
    // is expected to be empty further down.
    ids.erase(static_cast<int>(UiStaticLabelTextType::Null));
    ExpectTexts(&LocalizationDataElementConfig::CommonLabelTextArray, "CommonLabelTextArray", ids);
    for (const LocalizationDataElementConfig& bank : Banks()) {
        EXPECT_EQ(bank.CommonLabelTextArray.size(), static_cast<std::size_t>(Count)) << bank.Key;
        EXPECT_EQ(bank.CommonLabelTextArray.front(), "") << bank.Key;
        for (const std::string& text : bank.CommonLabelTextArray) {
            // By now each mark should have become a line break, so one that is left would be shown
            // to the player as it stands.
            EXPECT_EQ(text.find('@'), std::string::npos) << bank.Key << ": " << text;
        }
    }
}

TEST_F(ShippedBanks, EveryLabelKeyNamesAText) {
    std::set<int> ids;
    for (const auto& [key, type] : GlobalStringConst::StaticLabelTextDic) {
        // Keys that stand for no text are skipped. Several keys may share a type, and the set then
        // holds it once.
        if (type != UiStaticLabelTextType::Null) {
            ids.insert(static_cast<int>(type));
        }
    }
    ExpectTexts(&LocalizationDataElementConfig::CommonLabelTextArray, "CommonLabelTextArray", ids);
}

TEST_F(ShippedBanks, TheLoadingScreenHasEighteenTipsAndTheTutorialTwelveMessages) {
    // Ids 0 to 17 for the tips and 0 to 11 for the tutorial. Longer arrays pass as well, since
    // only these ids are looked at.
    ExpectTexts(&LocalizationDataElementConfig::TipTextArray, "TipTextArray", Range(18));
    ExpectTexts(&LocalizationDataElementConfig::TutorialMessageArray, "TutorialMessageArray", Range(12));
}

TEST_F(ShippedBanks, EveryCharacterTypeIslandAbilityMachineAndMissionHasItsTexts) {
    const std::string characters = "DataConfig/Character Data Config";
    // The ids are read from the shipped data and not written down here, so a character, type or
    // mission added there without texts in all three banks makes this test fail.
    const std::set<int> characterIds = IdsOf(characters, "CharacterList", "Id");
    const std::set<int> typeIds = IdsOf(characters, "CharacterTypeList", "TypeId");
    const std::set<int> missionIds = IdsOf("DataConfig/Mission Data Config", "ConfigElementList", "Id");
    // The last enumerator serves as the count, so a new theme placed before it is included without
    // a change here. The same goes for the abilities.
    const std::set<int> themes = Range(static_cast<int>(ThemeType::ThemeCount));
    const std::set<int> abilities = Range(static_cast<int>(BuffType::BuffTypeNum));
    // The tuples hold references to the sets, so each set must be a named variable that outlives
    // the list. A call to Range written directly in a row would leave a dangling reference.
    // Vending machines are indexed by theme, and prices by character type, not by character.
    const std::vector<std::tuple<Texts, const char*, const std::set<int>&>> cases = {
        {&LocalizationDataElementConfig::CharacterNameArray, "CharacterNameArray", characterIds},
        {&LocalizationDataElementConfig::CharacterDescribeArray, "CharacterDescribeArray", characterIds},
        {&LocalizationDataElementConfig::CharacterTypeNameArray, "CharacterTypeNameArray", typeIds},
        {&LocalizationDataElementConfig::CharacterTypePriceArray, "CharacterTypePriceArray", typeIds},
        {&LocalizationDataElementConfig::ThemeNameArray, "ThemeNameArray", themes},
        {&LocalizationDataElementConfig::ThemeDescribeArray, "ThemeDescribeArray", themes},
        {&LocalizationDataElementConfig::VendingMachineNameArray, "VendingMachineNameArray", themes},
        {&LocalizationDataElementConfig::AbilityNameArray, "AbilityNameArray", abilities},
        {&LocalizationDataElementConfig::AbilityDescribeArray, "AbilityDescribeArray", abilities},
        {&LocalizationDataElementConfig::MissionDescribeArray, "MissionDescribeArray", missionIds},
    };
    for (const auto& [array, name, ids] : cases) {
        ExpectTexts(array, name, ids);
    }
}

TEST(ShippedFonts, EveryConfiguredFontIsAFontAsset) {
    const nlohmann::json& fonts = ShippedManagerFields()["Config"]["FontArray"];
    // Loading refuses fewer than two fonts. The check also keeps the loop below from passing on an
    // empty list without having looked at anything.
    ASSERT_GE(fonts.size(), 2u);
    for (const nlohmann::json& font : fonts) {
        // A font is configured by its bare name, so "Main" has to exist as Fonts/Main.json in the
        // content folder.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TAGALONG_CONTENT_DIR) / "Fonts" /
                                            (font.get<std::string>() + ".json")))
            << font;
    }
}

} // namespace
