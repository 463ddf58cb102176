// The widgets that give buttons their look from the records: the settings switches, the
// steering choice, the level-up and island unlock buttons, the gift button and the left
// button group. Each is built over a button object as its screen would, on the booted
// game's records, and ticked as the screen ticks.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/types/UiStaticLabelTextType.h"
#include "services/LocalizationManager.h"
#include "support/GameHarness.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/HandleSwitchComponent.h"
#include "ui/LevelUpButton.h"
#include "ui/SettingSwitchButtons.h"
#include "ui/ThemeUnlockButton.h"
#include "ui/UiManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Builds button objects by hand in the booted game's world. The child names and components made
// here are the parts the widgets look up, so they have to match what each widget binds.
class ButtonWidgets : public ::testing::Test {
protected:
    // Start-up has to finish first, since the widgets and the helpers below read the game's
    // records and its text bank.
    ButtonWidgets() { m_game.FinishStartUp(); }

    // Without a parent the object is created at the top of the world.
    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return m_game.World().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    // A label object whose dynamic label shows one value between two empty words.
    engine::Label* ValueLabel(const std::string& name, engine::GameObject* parent,
                              UiDynamicLabelTextType type) {
        engine::GameObject* object = Object(name, parent);
        auto* label = object->AddComponent<engine::Label>();
        auto* creator = object->AddComponent<AutoCreateDynamicLabel>();
        // The single value sits between two words, hence two keys for one value type.
        creator->Config.StaticLabelTextKeyArray = {"Null", "Null"};
        creator->Config.DynamicLabelTextTypeArray = {type};
        creator->Config.CacheLength = 9;
        return label;
    }
    // A switch: a button with its icon sprite and, on child 0, its label.
    engine::GameObject* SwitchObject(const std::string& name) {
        // The label must be the first child added, because Text() reads child 0.
        engine::GameObject* button = Object(name);
        button->AddComponent<engine::Button>();
        button->AddComponent<engine::Sprite>();
        ValueLabel("Label", button, UiDynamicLabelTextType::staticText);
        return button;
    }
    // Returns a reference into the label, so it follows later changes; copy it to keep an old
    // text.
    static const std::string& Text(engine::GameObject* button) {
        return button->GetTransform().Children()[0]->GetGameObject()->GetComponent<engine::Label>()->Text();
    }
    // Expected texts come from the current language's bank, so the tests do not depend on its
    // wording.
    static const std::string& Common(UiStaticLabelTextType text) {
        return LocalizationManager::Instance()->CurTextBank().GetStaticLabelText(text);
    }
    // The game's own settings, not a copy: a change made here is what the widgets read at their
    // next update.
    static SettingData& Settings() { return *DataManager::Instance()->GetSettingData(); }
    static RecordData& Records() { return *DataManager::Instance()->GetRecordData(); }

    GameHarness m_game;
};

// Runs the three switches through on, off and on again. Each draws once when it is built and
// afterwards only in Update, which compares the setting with what is shown.
TEST_F(ButtonWidgets, SettingsSwitchesRedrawWhenTheirSettingChanges) {
    using Set = std::function<void(bool)>;
    // One switch: how to change its setting, how to build it, and what it must show in either
    // state.
    struct Case {
        const char* Name;
        Set Change;
        // A factory, because each case builds a different SwitchButton type, and only after its
        // setting and its object are ready.
        std::function<std::unique_ptr<SwitchButton>(const engine::PartScope&)> Make;
        // False for the quality switch, whose sprite is not checked: only its text is expected to
        // tell the state.
        bool HasIcon;
        UiStaticLabelTextType OnText;
        UiStaticLabelTextType OffText;
    };
    const Case cases[] = {
        {"MusicButton", [](bool on) { Settings().SetOpenMusic(on); },
         [](const engine::PartScope& o) { return std::make_unique<MusicButton>(o); }, true,
         UiStaticLabelTextType::Open, UiStaticLabelTextType::Close},
        {"SoundButton", [](bool on) { Settings().SetOpenSound(on); },
         [](const engine::PartScope& o) { return std::make_unique<SoundButton>(o); }, true,
         UiStaticLabelTextType::Open, UiStaticLabelTextType::Close},
        {"QualityButton",
         [](bool on) {
             // Maps the on/off of the table to the two quality levels, so that all three switches
             // run through the same loop.
             Settings().SetQualityType(on ? CustomQualityType::HighQuality : CustomQualityType::LowQuality);
         },
         [](const engine::PartScope& o) { return std::make_unique<QualityButton>(o); }, false,
         UiStaticLabelTextType::High, UiStaticLabelTextType::Low},
    };
    for (const Case& c : cases) {
        // Set before the widget is built, so that the first text checked comes from its
        // construction.
        c.Change(true);
        engine::GameObject* object = SwitchObject(c.Name);
        const engine::Sprite* icon = object->GetComponent<engine::Sprite>();
        const engine::PartBinder parts(object, c.Name);
        // The widget takes its parts from the binder while it is being built, so Check() can only
        // come afterwards.
        const std::unique_ptr<SwitchButton> button = c.Make(parts);
        parts.Check();
        EXPECT_EQ(Text(object), Common(c.OnText)) << c.Name << " draws at once";
        if (c.HasIcon) {
            EXPECT_EQ(icon->SpriteName(), "button_big_1") << c.Name;
        }
        // Changing the setting alone must leave the label as it was; the new look appears with the
        // Update that follows.
        c.Change(false);
        EXPECT_EQ(Text(object), Common(c.OnText)) << c.Name << " waits for its tick";
        button->Update();
        EXPECT_EQ(Text(object), Common(c.OffText)) << c.Name;
        if (c.HasIcon) {
            EXPECT_EQ(icon->SpriteName(), "button_middle_4") << c.Name;
        }
        // The way back shows that the widget also remembers the state it drew last, not just the
        // one it started with.
        c.Change(true);
        button->Update();
        EXPECT_EQ(Text(object), Common(c.OnText)) << c.Name << " toggled back";
    }
}

// The button of the current steering is the one disabled; a stored value outside the
// three (a damaged store, a state button left at -1) shows as the default, Middle.
TEST_F(ButtonWidgets, SteeringChoiceDisablesTheCurrentSettingsButton) {
    engine::GameObject* panel = Object("HandlePanel");
    engine::Button* buttons[3];
    // All three objects share one name, so only their order under the panel tells them apart:
    // first Low, then Middle, then High.
    for (engine::Button*& button : buttons) {
        button = Object("HandleChangeButton", panel)->AddComponent<engine::Button>();
    }
    // Reads the live buttons at each call, so the same lambda serves before and after every
    // update.
    const auto enabled = [&buttons] {
        return std::vector<bool>{buttons[0]->IsEnabled(), buttons[1]->IsEnabled(), buttons[2]->IsEnabled()};
    };
    // Stored before the component is built, which must show the choice at once, without an Update.
    Settings().SetHandleType(HandleType::Low);
    const engine::PartBinder parts(panel, "steering panel");
    HandleSwitchComponent handle(parts);
    parts.Check();
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true}));

    struct Case {
        // The raw number in the store: 0 is Low and 2 is High, while -1 and 7 lie outside the
        // choices.
        int Stored;
        HandleType Shown;
        std::vector<bool> Enabled;
    };
    // The order matters, since one component runs through all the cases. High comes twice to cover
    // an update without a change, and Low stands between the two invalid values so that the second
    // one has to switch back to Middle.
    const Case cases[] = {
        {2, HandleType::High, {true, true, false}},    {2, HandleType::High, {true, true, false}},
        {-1, HandleType::Middle, {true, false, true}}, {0, HandleType::Low, {false, true, true}},
        {7, HandleType::Middle, {true, false, true}},
    };
    for (const Case& c : cases) {
        // Writes the plain integer, which lets the test store values that HandleType does not
        // name.
        Settings().SetSettingParameter(SettingParameterType::SettingHandle, c.Stored);
        handle.Update();
        EXPECT_EQ(handle.ShownHandleType(), c.Shown) << "stored " << c.Stored;
        EXPECT_EQ(enabled(), c.Enabled) << "stored " << c.Stored;
    }
}

// "Max" is the maximum-level look; "Price" the price look, its "Cost" the price.
TEST_F(ButtonWidgets, LevelUpButtonIsPressableOnlyBelowTheMaximumWithMoreCoinsThanThePrice) {
    engine::GameObject* object = Object("CharacterLevelUpButton");
    engine::Button* button = object->AddComponent<engine::Button>();
    engine::GameObject* maxState = Object("Max", object);
    engine::GameObject* priceState = Object("Price", object);
    // Needed among the widget's parts even though no expectation looks at it.
    Object("Icon", priceState);
    const engine::Label* price = ValueLabel("Cost", priceState, UiDynamicLabelTextType::intText);
    const engine::PartBinder parts(object, "level-up button");
    LevelUpButton levelUp(parts);
    parts.Check();
    // Before the first Update there is no price to compare with, so the button starts disabled in
    // its price look.
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(maxState->ActiveSelf());
    EXPECT_TRUE(priceState->ActiveSelf());

    struct Case {
        int Coins;
        int Price;
        bool MaxLevel;
        bool Enabled;
    };
    // The comparison is strict: 300 coins do not buy at 300, 301 do. At the maximum level even
    // 100000 coins leave the button disabled. The last case shows that it recovers from that
    // state.
    const Case cases[] = {
        {500, 300, false, true},    {300, 300, false, false}, {299, 300, false, false},
        {100000, 300, true, false}, {301, 300, false, true},
    };
    for (const Case& c : cases) {
        Records().SetGlobalCoinNum(c.Coins);
        levelUp.Update(c.Price, c.MaxLevel);
        EXPECT_EQ(button->IsEnabled(), c.Enabled) << c.Coins << " coins, price " << c.Price;
        // The widget's own answer has to agree with the button's state, as callers may ask either
        // one.
        EXPECT_EQ(levelUp.IsEnabled(), c.Enabled);
        EXPECT_EQ(maxState->ActiveSelf(), c.MaxLevel);
        EXPECT_EQ(priceState->ActiveSelf(), !c.MaxLevel);
        EXPECT_EQ(price->Text(), std::to_string(c.Price));
    }
}

// Separates the two conditions under which Update must do nothing, no island and a hidden button,
// and then shows that the same call does take effect once the button is visible.
TEST_F(ButtonWidgets, IslandUnlockButtonIgnoresNoIslandAndFollowsOnlyWhileShown) {
    engine::GameObject* object = Object("ThemeUnlockButton");
    engine::Button* button = object->AddComponent<engine::Button>();
    Object("Icon", object)->AddComponent<engine::Sprite>();
    const engine::Label* price = ValueLabel("Price", object, UiDynamicLabelTextType::intText);
    const engine::PartBinder parts(object, "unlock button");
    ThemeUnlockButton unlock(parts);
    parts.Check();
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(unlock.IsShow());

    // With no coins, any price that was looked up would disable the button, so its staying enabled
    // shows that -1 was ignored.
    Records().SetGlobalCoinNum(0);
    unlock.Update(-1);
    EXPECT_TRUE(button->IsEnabled()) << "no island: nothing changes";
    EXPECT_TRUE(price->Text().empty());

    const ThemeData& themes = *DataManager::Instance()->GetThemeData();
    int island = 0;
    // Looks for the first island that costs something, since a free one could not leave the player
    // a coin short. The increment sits inside ASSERT_LT, which evaluates its arguments once and
    // ends the test if none of the islands 0 to 7 has a price.
    while (themes.GetUnlockPrice(static_cast<ThemeType>(island)) <= 0) {
        ASSERT_LT(++island, 8) << "some island has a price";
    }
    const int cost = themes.GetUnlockPrice(static_cast<ThemeType>(island));
    // One coin less than the price: an update that takes effect has to disable the button, which
    // tells it apart from one that is ignored.
    Records().SetGlobalCoinNum(cost - 1);
    unlock.Hide();
    EXPECT_FALSE(object->ActiveSelf());
    unlock.Update(island);
    EXPECT_TRUE(button->IsEnabled()) << "hidden: nothing changes";
    unlock.Show();
    EXPECT_TRUE(object->ActiveSelf());
    // The same call with the same coins as before; only Show() has come between them.
    unlock.Update(island);
    EXPECT_FALSE(button->IsEnabled()) << "one coin short";
    EXPECT_EQ(price->Text(), std::to_string(cost));
}

// The switch and price texts live in dynamic labels: once their label objects have
// started, a language refresh rebuilds each text from the value the widget stored.
TEST_F(ButtonWidgets, ALanguageRefreshRetextsTheSwitchAndPriceLabels) {
    // Fixes the switch to Open before it is built, which is the text expected again after the
    // refresh.
    Settings().SetOpenMusic(true);
    engine::GameObject* music = SwitchObject("MusicButton");
    const engine::PartBinder parts(music, "music switch");
    MusicButton musicButton(parts);
    parts.Check();
    engine::GameObject* levelUpObject = Object("CharacterLevelUpButton");
    levelUpObject->AddComponent<engine::Button>();
    Object("Max", levelUpObject);
    engine::GameObject* priceState = Object("Price", levelUpObject);
    Object("Icon", priceState);
    engine::Label* levelUpPrice = ValueLabel("Cost", priceState, UiDynamicLabelTextType::intText);
    const engine::PartBinder levelUpParts(levelUpObject, "level-up button");
    LevelUpButton levelUp(levelUpParts);
    levelUpParts.Check();
    // Stores 450 as the price, the value the label has to be rebuilt from later.
    levelUp.Update(450, false);
    engine::GameObject* unlockObject = Object("ThemeUnlockButton");
    unlockObject->AddComponent<engine::Button>();
    Object("Icon", unlockObject)->AddComponent<engine::Sprite>();
    engine::Label* unlockPrice = ValueLabel("Price", unlockObject, UiDynamicLabelTextType::intText);
    const engine::PartBinder unlockParts(unlockObject, "unlock button");
    ThemeUnlockButton unlock(unlockParts);
    unlockParts.Check();
    unlock.Update(1);
    // A copy taken before the label is overwritten, as the island's price comes from the theme
    // data and is not written out here.
    const std::string unlockText = unlockPrice->Text();
    // An empty text would make the last comparison prove nothing.
    ASSERT_FALSE(unlockText.empty());
    // The label objects start during this step; before it the language refresh would not rebuild
    // them.
    m_game.Step();

    engine::Label* musicLabel =
        music->GetTransform().Children()[0]->GetGameObject()->GetComponent<engine::Label>();
    for (engine::Label* label : {musicLabel, levelUpPrice, unlockPrice}) {
        // Overwrites the text directly, behind the dynamic label's back, so only a rebuild from
        // the stored value can bring the right one back.
        label->SetText("stale");
    }
    // The language itself stays the same, so each label must return to exactly the text it had; no
    // widget is updated in between.
    UiManager::Instance()->UpdateLanguage();
    EXPECT_EQ(musicLabel->Text(), Common(UiStaticLabelTextType::Open));
    EXPECT_EQ(levelUpPrice->Text(), "450");
    EXPECT_EQ(unlockPrice->Text(), unlockText);
}

} // namespace
