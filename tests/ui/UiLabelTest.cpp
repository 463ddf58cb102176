// The label wrappers on the shipped text banks: words and fonts in the three languages,
// line marks of the common texts, the refresh of registered labels, composed texts, the
// count-down and the loading tips.
#include "WidgetGame.h"
#include "engine/assets/ContentError.h"
#include "engine/widgets/Font.h"
#include "frame/GlobalLongConst.h"
#include "support/GameHarness.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/AutoCreateStaticLabel.h"
#include "ui/TimeCountDownLabel.h"
#include "ui/TipLabel.h"
#include "ui/UiDynamicLabel.h"
#include "ui/UiLabelList.h"
#include "ui/UiStaticLabel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// Checks when and with what text and font the label wrappers write to their engine label. Labels
// on the shared list are rewritten by its language refresh, composed labels store values first and
// show them on a later update, and tip labels follow the game clock. The tests therefore store or
// advance, read the label to see that nothing changed too early, then trigger the write and read
// again. Expected words mostly come from the loaded text bank, so they hold for the language in
// use.
std::string FontOf(engine::Label& label) {
    return label.GetFont()->Name();
}

// A static label on `label`'s object, started and registered.
UiStaticLabel& StaticLabelOn(WidgetGame& game, engine::Label* label, const std::string& key) {
    auto* creator = label->GetGameObject()->AddComponent<AutoCreateStaticLabel>();
    // The key has to be in place before the step below, in which the component starts and makes
    // its label.
    creator->StaticLabelTextKey = key;
    game.Step();
    return *creator->AutoCreateUiLabel();
}

// Words and values alternate, beginning with a word: keys {"Level", "Meter"} with one slot give
// word, value, word. The key "Null" stands for no word at that place.
UiDynamicLabelConfig Config(std::vector<std::string> keys, std::vector<UiDynamicLabelTextType> slots,
                            int cacheLength = 11) {
    UiDynamicLabelConfig config;
    config.StaticLabelTextKeyArray = std::move(keys);
    config.DynamicLabelTextTypeArray = std::move(slots);
    config.CacheLength = cacheLength;
    return config;
}

TEST(UiLabelLanguage, EachLanguageShowsItsOwnWordsInItsFont) {
    struct Case {
        LanguageType Language;
        const char* Select;
        const char* Font;
    };
    const std::vector<Case> cases = {
        {LanguageType::English, "Select", "Main"},
        {LanguageType::SimpleChinese, "选择", "Main"},
        {LanguageType::TraditionalChinese, "選擇", "Second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Select);
        // A new game for each row, so no label or registration carries over from the previous
        // language.
        WidgetGame game(c.Language);
        engine::Label* fixed = game.NewLabel("Fixed");
        // Starting in "Second" makes the "Main" expected for English and Simplified Chinese proof
        // that the refresh sets the font.
        fixed->SetFont("Second");
        StaticLabelOn(game, fixed, "Select");
        UiDynamicLabel composed(game.NewLabel("Composed"),
                                Config({"Level", "Null"}, {UiDynamicLabelTextType::intText}));
        // Only stored here. The refresh below has to compose the text by itself, as Update is
        // never called on this label.
        composed.UpdateDynamicLabel(0, 3);
        UiLabelList::Current().AddLabel(composed);

        UiLabelList::Current().UpdateLanguage();
        EXPECT_EQ(fixed->Text(), c.Select);
        EXPECT_EQ(FontOf(*fixed), c.Font);
        EXPECT_EQ(composed.GetLabel().Text(),
                  game.Bank().GetStaticLabelText(UiStaticLabelTextType::Level) + "3");
        EXPECT_EQ(FontOf(composed.GetLabel()), c.Font);
    }
}

TEST(UiLabelLanguage, LanguagesOutsideTheBanksChooseFontsByTheSameRule) {
    WidgetGame game;
    // Only the font choice is asked for, so languages without a text bank can be checked without
    // loading one.
    const LocalizationConfig& config = LocalizationManager::Instance()->Config;
    const std::vector<std::pair<LanguageType, const char*>> cases = {
        {LanguageType::English, "Main"},
        {LanguageType::SimpleChinese, "Main"},
        {LanguageType::TraditionalChinese, "Second"},
        {LanguageType::French, "Main"},
        {LanguageType::German, "Main"},
        {LanguageType::Russian, "Second"},
        {LanguageType::Japanese, "Second"},
    };
    for (const auto& [language, font] : cases) {
        EXPECT_EQ(config.FontFor(language), font) << static_cast<int>(language);
    }
}

TEST(UiLabelText, ALineMarkInACommonTextBreaksTheLabelIntoTwoLines) {
    WidgetGame game;
    engine::Label* label = game.NewLabel("Describe");
    label->SetOverflow(engine::TextOverflow::None);
    StaticLabelOn(game, label, "PartyDes1");
    UiLabelList::Current().UpdateLanguage();
    // The expected text holds a real newline character, so the mark must have been turned into a
    // break and not shown as written.
    EXPECT_EQ(label->Text(), "Animals from every island\nrace for the prize!");
    EXPECT_EQ(label->LineCount(), 2);
}

// Notes its refreshes in a shared list.
class NotingLabel final : public UiLabel {
public:
    // The list is held by reference and must outlive the label; the test declares it before its
    // labels for that reason.
    NotingLabel(engine::Label* label, std::vector<std::string>& notes) : UiLabel(label), m_notes(notes) {}
    void UpdateLanguage() override { m_notes.push_back(GetLabel().GetGameObject()->Name()); }

private:
    std::vector<std::string>& m_notes;
};

TEST(UiLabelRefresh, RegisteredLabelsRefreshOnceEachInRegistrationOrderAndLeaveWhenDestroyed) {
    WidgetGame game;
    std::vector<std::string> notes;
    // The label named "Second" is registered first, so the expected order cannot be mistaken for
    // an alphabetical one.
    NotingLabel second(game.NewLabel("Second"), notes);
    NotingLabel first(game.NewLabel("First"), notes);
    UiLabelList& list = UiLabelList::Current();
    list.AddLabel(second);
    list.AddLabel(first);
    {
        // Goes out of scope while registered. Its destruction must take it off the list, or the
        // refresh below would call a dead object.
        NotingLabel gone(game.NewLabel("Gone"), notes);
        list.AddLabel(gone);
        EXPECT_EQ(notes, std::vector<std::string>{}) << "before start-up ends a label only registers";
    }
    // Added a second time: it must neither be refreshed twice nor lose its place, so the notes
    // hold "First" once, after "Second".
    list.AddLabel(first);
    list.UpdateLanguage();
    EXPECT_EQ(notes, (std::vector<std::string>{"Second", "First"}));
}

TEST(UiLabelRefresh, ALabelStartedOnceTheScreensAreUpIsRefreshedAtOnce) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    engine::Label* label = game.World().CreateGameObject("Back")->AddComponent<engine::Label>();
    // The key is set after the component is added but before the step that starts it.
    label->GetGameObject()->AddComponent<AutoCreateStaticLabel>()->StaticLabelTextKey = "Back";
    game.Step();
    const LocalizationManager& texts = *LocalizationManager::Instance();
    const std::string& back = texts.CurTextBank().GetStaticLabelText(UiStaticLabelTextType::Back);
    // No refresh has been asked for by the test, so the text must have been written when the label
    // started.
    EXPECT_EQ(label->Text(), back);
    label->SetText("stale");
    // Picks whichever font is not the current one, so the refresh has to change it in any
    // language.
    label->SetFont(texts.GetFontName() == "Main" ? "Second" : "Main");
    UiLabelList::Current().UpdateLanguage();
    EXPECT_EQ(label->Text(), back);
    EXPECT_EQ(FontOf(*label), texts.GetFontName());
}

class UiDynamicLabelTest : public ::testing::Test {
protected:
    WidgetGame game;
    // Gives the expected word in the game's own language, so the tests need no literal texts.
    std::string Word(UiStaticLabelTextType type) { return game.Bank().GetStaticLabelText(type); }
};

TEST_F(UiDynamicLabelTest, WordsAroundAValueShowOnUpdateAndNullEmptiesThem) {
    UiDynamicLabel label(game.NewLabel("Distance"),
                         Config({"Level", "Meter"}, {UiDynamicLabelTextType::intText}));
    label.UpdateDynamicLabel(0, 7);
    label.Update();
    const std::string shown = Word(UiStaticLabelTextType::Level) + "7" + Word(UiStaticLabelTextType::Meter);
    EXPECT_EQ(label.GetLabel().Text(), shown);

    label.UpdateDynamicLabel(0, 8);
    EXPECT_EQ(label.GetLabel().Text(), shown) << "a stored value waits for Update";
    // Puts 7 back before anything was shown, so the text restored at the end can be compared with
    // the same string.
    label.UpdateDynamicLabel(0, 7);

    label.ShowNull(true);
    label.Update();
    EXPECT_EQ(label.GetLabel().Text(), "");
    // No value is stored again after this, so the 7 must have survived while the label was
    // emptied.
    label.ShowNull(false);
    label.Update();
    EXPECT_EQ(label.GetLabel().Text(), shown);
}

TEST_F(UiDynamicLabelTest, EachSlotKindShowsItsValue) {
    struct Case {
        UiDynamicLabelTextType Type;
        // A function per case, because UpdateDynamicLabel is overloaded and the argument's type
        // selects the kind of value stored.
        std::function<void(UiDynamicLabel&)> Store;
        std::string Shown;
    };
    // All cases run with a cache length of 4, which keeps the last characters of a longer number:
    // 123456 shows as 3456, while -42 takes three and shows whole.
    const std::vector<Case> cases = {
        {UiDynamicLabelTextType::intText, [](UiDynamicLabel& l) { l.UpdateDynamicLabel(0, -42); }, "-42"},
        {UiDynamicLabelTextType::intText, [](UiDynamicLabel& l) { l.UpdateDynamicLabel(0, 123456); }, "3456"},
        {UiDynamicLabelTextType::floatText, [](UiDynamicLabel& l) { l.UpdateDynamicLabel(0, 2.5f); }, "2.5"},
        {UiDynamicLabelTextType::stringText, [](UiDynamicLabel& l) { l.UpdateDynamicLabel(0, "Rex"); },
         "Rex"},
        {UiDynamicLabelTextType::staticText,
         [](UiDynamicLabel& l) { l.UpdateDynamicLabel(0, UiStaticLabelTextType::Select); }, "Select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        // "Null" on both sides leaves the value alone in the text.
        UiDynamicLabel label(game.NewLabel("Value"), Config({"Null", "Null"}, {c.Type}, 4));
        c.Store(label);
        label.Update();
        EXPECT_EQ(label.GetLabel().Text(), c.Shown);
    }
}

TEST_F(UiDynamicLabelTest, OneKeyShowsItsWordAloneAndSlotsPastTheWordsAreNotShown) {
    // A value is shown between two words. With a single key there is no such place, so 5 and 6 are
    // accepted and stored but do not appear.
    UiDynamicLabel label(game.NewLabel("Title"), Config({"Level"}, {UiDynamicLabelTextType::intText,
                                                                    UiDynamicLabelTextType::intText}));
    label.UpdateDynamicLabel(0, 5);
    label.UpdateDynamicLabel(1, 6);
    label.Update();
    EXPECT_EQ(label.GetLabel().Text(), Word(UiStaticLabelTextType::Level));
    // Two slots give the valid indexes 0 and 1, shown or not; index 2 is out of range and throws.
    EXPECT_THROW(label.UpdateDynamicLabel(2, 1), std::out_of_range);
}

TEST_F(UiDynamicLabelTest, ConfigurationsThatCannotComposeATextAreRefused) {
    // In order: no keys at all, a key the bank does not know, three keys where one slot needs two,
    // an unknown slot name, a slot number outside the kinds, and a cache length of zero.
    const std::vector<nlohmann::json> configs = {
        {{"StaticLabelTextKeyArray", nlohmann::json::array()},
         {"DynamicLabelTextTypeArray", nlohmann::json::array()},
         {"CacheLength", 3}},
        {{"StaticLabelTextKeyArray", {"Level", "NoSuchKey"}},
         {"DynamicLabelTextTypeArray", {"intText"}},
         {"CacheLength", 3}},
        {{"StaticLabelTextKeyArray", {"Level", "Meter", "Null"}},
         {"DynamicLabelTextTypeArray", {"intText"}},
         {"CacheLength", 3}},
        {{"StaticLabelTextKeyArray", {"Level", "Meter"}},
         {"DynamicLabelTextTypeArray", {"wordText"}},
         {"CacheLength", 3}},
        {{"StaticLabelTextKeyArray", {"Level", "Meter"}},
         {"DynamicLabelTextTypeArray", {7}},
         {"CacheLength", 3}},
        {{"StaticLabelTextKeyArray", {"Level", "Meter"}},
         {"DynamicLabelTextTypeArray", {"intText"}},
         {"CacheLength", 0}},
    };
    for (const nlohmann::json& config : configs) {
        SCOPED_TRACE(config.dump());
        // A fresh target for each load, so a refused configuration leaves nothing behind for the
        // next one.
        UiDynamicLabelConfig loaded;
        EXPECT_THROW(loaded.Load(engine::FieldReader(config, "test")), engine::ContentError);
    }
    // Slot kinds may be given by name or by number, even mixed in one array; here the number 0
    // loads as floatText.
    const nlohmann::json named = {{"StaticLabelTextKeyArray", {"Level", "Meter"}},
                                  {"DynamicLabelTextTypeArray", {"stringText", 0}},
                                  {"CacheLength", 3}};
    UiDynamicLabelConfig loaded;
    loaded.Load(engine::FieldReader(named, "test"));
    EXPECT_EQ(loaded.DynamicLabelTextTypeArray,
              (std::vector{UiDynamicLabelTextType::stringText, UiDynamicLabelTextType::floatText}));
}

class CountDownTest : public UiDynamicLabelTest {
protected:
    void SetUp() override {
        engine::Label* label = game.NewLabel("PartyTime");
        auto* creator = label->GetGameObject()->AddComponent<AutoCreateDynamicLabel>();
        // Set before the count-down is built and before the creator is asked for its label, since
        // the label is composed from this configuration. Three slots need four words, and the
        // leading "Null" puts the hours first.
        creator->Config = Config({"Null", "Hour", "Minute", "Second"},
                                 {UiDynamicLabelTextType::intText, UiDynamicLabelTextType::intText,
                                  UiDynamicLabelTextType::intText},
                                 3);
        countDown = std::make_unique<TimeCountDownLabel>(label->GetGameObject());
        // Not owned here. It is the label of the same object the count-down was built on, so tests
        // can read what the count-down wrote.
        dynamic = &creator->AutoCreateUiLabel();
    }
    // Numbers are not padded with zeros: Shown(0, 0, 1) puts a plain 0, 0 and 1 before the three
    // words.
    std::string Shown(int hours, int minutes, int seconds) {
        return std::to_string(hours) + Word(UiStaticLabelTextType::Hour) + std::to_string(minutes) +
               Word(UiStaticLabelTextType::Minute) + std::to_string(seconds) +
               Word(UiStaticLabelTextType::Second);
    }

    std::unique_ptr<TimeCountDownLabel> countDown;
    UiDynamicLabel* dynamic = nullptr;
};

TEST_F(CountDownTest, TicksLeftShowAsHoursMinutesAndSecondsDownToZero) {
    // 3723 seconds are 1 hour (3600), 2 minutes (120) and 3 seconds.
    countDown->Update(3723 * GlobalLongConst::TimeTransParaSec);
    EXPECT_EQ(dynamic->Element(0).GetIntValue(), 1);
    EXPECT_EQ(dynamic->Element(1).GetIntValue(), 2);
    EXPECT_EQ(dynamic->Element(2).GetIntValue(), 3);
    // The test does not call Update on the dynamic label, so the count-down has to store the three
    // values and compose the text itself.
    EXPECT_EQ(dynamic->GetLabel().Text(), Shown(1, 2, 3));

    // One and a half seconds show as 1: a part of a second is dropped, not rounded up.
    countDown->Update(GlobalLongConst::TimeTransParaSec + GlobalLongConst::TimeTransParaSec / 2);
    EXPECT_EQ(dynamic->GetLabel().Text(), Shown(0, 0, 1));
    countDown->Update(0);
    EXPECT_EQ(dynamic->GetLabel().Text(), Shown(0, 0, 0));
}

TEST_F(CountDownTest, AHiddenCountDownKeepsItsTextAndItsObjectFollowsShowAndHide) {
    engine::GameObject* object = dynamic->GetLabel().GetGameObject();
    countDown->Update(59 * GlobalLongConst::TimeTransParaSec);
    countDown->Hide();
    EXPECT_FALSE(object->ActiveSelf());
    // While hidden the count-down ignores this value, so the text below still says 59.
    countDown->Update(58 * GlobalLongConst::TimeTransParaSec);
    EXPECT_EQ(dynamic->GetLabel().Text(), Shown(0, 0, 59));
    countDown->Show();
    EXPECT_TRUE(object->ActiveSelf());
    // The first update after Show brings the text up to date again.
    countDown->Update(58 * GlobalLongConst::TimeTransParaSec);
    EXPECT_EQ(dynamic->GetLabel().Text(), Shown(0, 0, 58));
}

class TipLabelTest : public ::testing::Test {
protected:
    WidgetGame game;
    // Declared after the game, whose label it wraps, so it is built later and destroyed earlier.
    TipLabel tips{game.NewLabel("Tip")};
    const std::string& Text() { return tips.GetLabel().Text(); }
    void Advance(std::int64_t ticks) { game.Clock().Advance(ticks); }
    // A set, so tips with equal texts count once. Ids run from 0 to TipCount - 1.
    std::set<std::string> Bank() {
        std::set<std::string> all;
        for (int id = 0; id < TipLabel::TipCount; ++id) {
            all.insert(game.Bank().GetTipText(id));
        }
        return all;
    }
    static constexpr std::int64_t Second = GlobalLongConst::TimeTransParaSec;
};

TEST_F(TipLabelTest, TheFirstTipFollowsJustOverASecondAfterOpeningThenOneEveryFourSeconds) {
    EXPECT_EQ(Text(), "");
    tips.FirstShow();
    tips.Update();
    Advance(Second);
    tips.Update();
    EXPECT_EQ(Text(), "") << "exactly one second after opening";
    // The wait must be exceeded, not just reached: at exactly one second the text is still empty,
    // one tick later a tip is there.
    Advance(1);
    tips.Update();
    EXPECT_TRUE(Bank().contains(Text())) << Text();

    std::set<std::string> seen{Text()};
    for (int tip = 0; tip < 40; ++tip) {
        // The show time tells whether a new tip was drawn. The text cannot, since the same tip may
        // come up twice in a row.
        const std::int64_t shownAt = tips.LastShowTime();
        Advance(4 * Second);
        tips.Update();
        EXPECT_EQ(tips.LastShowTime(), shownAt) << "four seconds exactly is not yet past";
        Advance(1);
        tips.Update();
        // The show time is the clock at the update that drew the tip, so each wait counts from
        // there and the extra ticks add up over the loop.
        EXPECT_EQ(tips.LastShowTime(), shownAt + 4 * Second + 1);
        EXPECT_TRUE(Bank().contains(Text())) << Text();
        seen.insert(Text());
    }
    // Up to 41 texts were collected, the first and the 40 of the loop; repeats fall together in
    // the set.
    EXPECT_GT(seen.size(), 10u) << "tips are drawn from the whole bank";
}

TEST_F(TipLabelTest, ALanguageRefreshEmptiesTheTipAndTheNextFollowsFourSecondsLater) {
    tips.FirstShow();
    // Two seconds are past the one-second opening wait, so the next update shows a tip.
    Advance(2 * Second);
    tips.Update();
    // Without a tip on the label the empty text after the refresh would prove nothing.
    ASSERT_NE(Text(), "");
    tips.GetLabel().SetFont("Second");
    // The test never adds the tip label to the list, so it must have registered itself for this
    // call to reach it.
    UiLabelList::Current().UpdateLanguage();
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(FontOf(tips.GetLabel()), "Main");
    // The clock stood still between the tip and the refresh, so the four seconds come out the same
    // counted from either.
    Advance(4 * Second);
    tips.Update();
    EXPECT_EQ(Text(), "");
    Advance(1);
    tips.Update();
    EXPECT_NE(Text(), "");
}

} // namespace
