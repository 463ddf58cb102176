// The class factory's tables and its three ways of failing.
#include "frame/ClassFactory.h"

#include "course/theme/ThemeElement.h"
#include "data/Data.h"
#include "data/MissionDataGoal.h"
#include "data/RecordDataElement.h"
#include "engine/platform/Log.h"
#include "frame/bus/EventArgs.h"
#include "pools/DefaultPrefabPackage.h"
#include "pools/PrefabElement.h"
#include "run/BaseManager.h"
#include "run/CharacterBuff.h"
#include "run/state/RunState.h"
#include "support/BareGame.h"
#include "ui/UiLayer.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// Calls the factory's creation functions with known and unknown keys, then checks the concrete
// class that comes back or the way the call fails. Depending on the family, a failure is an
// exception, a default object or null, and some also leave lines in the log. The functions are
// static but can draw on tables owned by the running game, so the tests of failures and
// registrations build a BareGame before calling them. The payload test needs no game.
TEST(ClassFactory, PayloadTableMakesEachMessagesClass) {
    struct Row {
        MessageType Message;
        const std::type_info& Class;
    };
    const Row rows[] = {
        {MessageType::EduGameSelectThemeChange, typeid(ButtonClickEventArgs)},
        {MessageType::QuickLevelUpVending, typeid(ButtonClickEventArgs)},
        {MessageType::Edu3DSelectCharacter, typeid(Edu3DSelectEventArgs)},
        {MessageType::CharacterQueueAdd, typeid(CharacterQueueAddEventArgs)},
        {MessageType::MammothDead, typeid(MammothDeadEventArgs)},
        {MessageType::BuffAdd, typeid(BuffCallBackEventArgs)},
        {MessageType::BuffEndAnimatorFinish, typeid(BuffCallBackEventArgs)},
        {MessageType::HideLayerObj, typeid(HideLayerObjEventArgs)},
        {MessageType::BuffCurActivityAdd, typeid(EmptyEventArgs)},
        {MessageType::GamePlay, typeid(EmptyEventArgs)},
    };
    for (const Row& row : rows) {
        const auto payload = ClassFactory::CreateRecyclableEventArgs(row.Message);
        const RecyclableEventArgs& made = *payload;
        EXPECT_EQ(typeid(made), row.Class) << MessageTypeNames[static_cast<int>(row.Message)];
        EXPECT_EQ(payload->MessageType, row.Message);
        EXPECT_FALSE(payload->Activity);
    }
}

TEST(ClassFactory, EachFamilyFailsInItsOwnWay) {
    BareGame game;
    // The log is shared by the whole process, and the checks below count its lines from zero.
    engine::Log::SetEcho(false);
    engine::Log::Clear();

    // One past the last layer type is out of the table and throws, while key 4 in the next check
    // lies inside it and yields an empty layer.
    EXPECT_THROW(ClassFactory::CreateUiLayer(UiLayerConfig{UiLayerType::UiLayerTypeCount}),
                 std::out_of_range);
    EXPECT_NE(dynamic_cast<EmptyUiLayer*>(
                  ClassFactory::CreateUiLayer(UiLayerConfig{static_cast<UiLayerType>(4)}).get()),
              nullptr);
    EXPECT_THROW(ClassFactory::CreateRunState(RunStateType::RunStateTypeCount), std::out_of_range);
    // The first half of the key is a real buff; the control type alone makes the lookup fail.
    EXPECT_THROW(ClassFactory::CreateCharacterBuff({BuffType::BigBuff, static_cast<BuffStateControlType>(4)}),
                 std::out_of_range);

    // An unknown element name still gives a list of one default element, so the caller does not
    // get an empty list.
    const auto themes = ClassFactory::CreateThemeList(ThemeElementConfig{"NoSuchElement"});
    // Stops the test here if the list is empty, since the next check reads its first entry.
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_NE(dynamic_cast<DefaultThemeElement*>(themes[0].get()), nullptr);
    PrefabElement element;
    EXPECT_NE(dynamic_cast<DefaultPrefabPackage*>(ClassFactory::CreatePrefabPackage(&element).get()),
              nullptr);

    EXPECT_EQ(ClassFactory::CreateBaseManager(static_cast<BaseManagerType>(8)), nullptr);
    // Must stay ahead of the calls below, which do log. As the log was cleared at the start, this
    // also shows that none of the failures above wrote a line.
    EXPECT_TRUE(engine::Log::Lines().empty()) << "the manager factory fails silently";

    EXPECT_EQ(ClassFactory::CreateMissionGoalFactory(MissionDataGoalConfig{2}, 1, 0), nullptr);
    // One failed call leaves two lines: first the unknown key as text, then the error message.
    ASSERT_EQ(engine::Log::Lines().size(), 2u);
    EXPECT_EQ(engine::Log::Lines()[0].Text, "2");
    EXPECT_EQ(engine::Log::Lines()[1].Text, "数据类型异常");
    EXPECT_EQ(engine::Log::Lines()[1].Level, engine::LogLevel::Error);

    // Starts the count again, so the two lines expected next are one from each of the following
    // calls.
    engine::Log::Clear();
    EXPECT_EQ(ClassFactory::CreateRecordDataElement(RecordDataConfigElement{2}), nullptr);
    EXPECT_EQ(ClassFactory::CreateData(static_cast<DataType>(8), nullptr), nullptr);
    ASSERT_EQ(engine::Log::Lines().size(), 2u);
    EXPECT_EQ(engine::Log::Lines()[0].Text, "数据类型异常");
    EXPECT_EQ(engine::Log::Lines()[1].Text, "数据层异常");
}

// A subsystem's registration is what the operation makes; the game's own tables hold it,
// so another game never sees it, and a slot takes one class only.
TEST(ClassFactory, RegistrationsFillTheRunningGamesTablesOnly) {
    // Inherits Data's constructors so that the table can accept it as a record class. Its
    // registration is expected to be refused, so no Record is ever made.
    struct Record final : Data {
        using Data::Data;
        void Save() override {}
        void Reset() override {}
    };
    // A key past the eight managers, which the game's boot leaves free.
    const auto slot = BaseManagerType::BaseManagerTypeCount;
    struct Manager final : BaseManager {
        void Awake() override {}
        void Init() override {}
        void Update() override {}
        void Reset() override {}
    };
    {
        BareGame game;
        ClassFactory& tables = game.Game().Factory();
        // Shows the slot is empty beforehand, so the Manager found after registering can only come
        // from that registration.
        EXPECT_EQ(ClassFactory::CreateBaseManager(slot), nullptr);
        tables.BaseManagers.Register<Manager>(static_cast<int>(slot));
        EXPECT_NE(dynamic_cast<Manager*>(ClassFactory::CreateBaseManager(slot).get()), nullptr);
        // A taken slot refuses even the class it already holds.
        EXPECT_THROW(tables.BaseManagers.Register<Manager>(static_cast<int>(slot)), std::logic_error);
        EXPECT_THROW(tables.Datas.Register<Record>(static_cast<int>(DataType::SettingData)), std::logic_error)
            << "the records were registered at boot";
    }
    // The block above has ended the first game, so this one starts with tables of its own and the
    // slot is empty again.
    BareGame next;
    EXPECT_EQ(ClassFactory::CreateBaseManager(slot), nullptr);
}

} // namespace
