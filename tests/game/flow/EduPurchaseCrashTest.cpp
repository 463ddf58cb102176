// A game killed in the middle of a paid hub action keeps the coins and what they bought
// together: killed inside the action's frame (its writes made, the frame not ended), the
// store holds the coins and the record from before; killed once the frame has ended, both
// from after. The store commits only at the end of a frame, so the kill inside the frame
// stands for every point of the action. Each case plays in a child process of its own.
#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalLongConst.h"
#include "game/flow/ShippedHub.h"
#include "support/TempDir.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace hubtest {
namespace {

DataManager& Records() {
    return *DataManager::Instance();
}

ThemeElementData& Island(int type) {
    return Records().GetThemeData()->GetThemeElementData(type);
}

struct Action {
    const char* Name;
    // Readies the record for the action (coins given aside) and names what it acts on.
    std::function<int(GameHarness&)> Prepare;
    // What the action changes in the record it acts on.
    std::function<std::int64_t(int)> Measure;
    const char* Button;
    std::optional<int> State;
};

int UnlockableIsland() {
    ThemeData& islands = *Records().GetThemeData();
    for (int t = 0; t < static_cast<int>(ThemeType::ThemeCount); ++t) {
        const auto type = static_cast<ThemeType>(t);
        if (Island(t).Level == ThemeElementData::LockedLevel && islands.CheckNextRankUnlock(type)) {
            PopularityData& popularity = *Records().GetPopularityData();
            while (popularity.PopularityLevel() < islands.UnlockNeedPopularityLevel(type)) {
                popularity.AddPopularity(100);
            }
            Records().GetGameData()->SelectThemeId = t;
            return t;
        }
    }
    return -1;
}

int LevelableCharacter() {
    CharacterData& characters = *Records().GetCharacterData();
    for (const int id : characters.GetAllCharacterInTheme(ThemeType::ThemeCity)) {
        if (!characters.IsCharacterMaxLevel(id)) {
            characters.FindCharacter(id);
            Records().GetGameData()->SelectCharacterId = id;
            return id;
        }
    }
    return -1;
}

const Action Actions[] = {
    {"unlock", [](GameHarness&) { return UnlockableIsland(); }, [](int t) { return Island(t).Level; },
     "ThemeUnlockButton", std::nullopt},
    {"level-up",
     [](GameHarness&) {
         Records().GetGameData()->SelectThemeId = 0;
         return 0;
     },
     [](int t) { return Island(t).Level; }, "ThemeLevelUpButton", std::nullopt},
    {"quick level-up",
     [](GameHarness&) {
         Island(1).Level = 1;
         return 1;
     },
     [](int t) { return Island(t).Level; }, "QThemeLevelUpButton", 1},
    {"character level-up", [](GameHarness&) { return LevelableCharacter(); },
     [](int id) { return Records().GetCharacterData()->GetCharacterLevel(id); }, "CharacterLevelUpButton",
     std::nullopt},
    {"quick hatch",
     [](GameHarness&) {
         GameData& game = *Records().GetGameData();
         game.HasUnhatchEgg = true;
         game.LastGetUnhatchEggTime = CustomTimeManager::GetCurTime() - GlobalLongConst::TimeTransParaHour;
         return 0;
     },
     [](int) { return Records().GetGameData()->LastGetUnhatchEggTime; }, "HatchButton", 0},
    {"mission change", [](GameHarness&) { return 0; },
     [](int slot) { return Records().GetMissionData()->GetActivityMissionElementId(slot); },
     "MissionChangeButton", 0},
    {"store collection",
     [](GameHarness& game) {
         Records().GetGameData()->SelectThemeId = 0;
         game.Clock().Advance(30 * GlobalLongConst::TimeTransParaMin);
         return 0;
     },
     [](int t) { return Island(t).LastCollectCoinTime; }, "CollectThemeStoreButton", std::nullopt},
};

struct Seen {
    int Target = 0;
    long long CoinsBefore = 0;
    long long Before = 0;
    long long CoinsAfter = 0;
    long long After = 0;
};

// In the child: opens the hub on `data`, readies the action and saves, presses the button,
// reports what it saw and kills itself inside the frame or after it.
[[noreturn]] void PlayAndDie(const Action& action, const std::filesystem::path& data, bool frameEnded,
                             int report) {
    GameHarness::Options options = HubOptions();
    options.DataDir = data;
    GameHarness hub(std::move(options));
    hub.FinishStartUp();
    for (int i = 0; i < 900 && StateManager::Instance()->EduState->State != EduState::Level0; ++i) {
        hub.Step();
    }
    Seen seen;
    seen.Target = action.Prepare(hub);
    RecordData& coins = *Records().GetRecordData();
    coins.SetGlobalCoinNum(1'000'000);
    Records().SaveAll();
    hub.Step();
    seen.CoinsBefore = coins.GlobalCoinNum();
    seen.Before = action.Measure(seen.Target);
    if (action.State) {
        NotificationUtil::ButtonClickWithState(action.Button, *action.State);
    } else {
        NotificationUtil::ButtonClick(action.Button);
    }
    if (frameEnded) {
        hub.Step();
    }
    seen.CoinsAfter = coins.GlobalCoinNum();
    seen.After = action.Measure(seen.Target);
    const std::string line = std::to_string(seen.Target) + " " + std::to_string(seen.CoinsBefore) + " " +
                             std::to_string(seen.Before) + " " + std::to_string(seen.CoinsAfter) + " " +
                             std::to_string(seen.After) + "\n";
    (void)!write(report, line.data(), line.size());
    raise(SIGKILL);
    _exit(1);
}

// Plays each action in a child killed inside its frame or after it, and reopens its store.
void KillEachActionAndReopen(bool frameEnded) {
    for (const Action& action : Actions) {
        SCOPED_TRACE(std::string(action.Name) +
                     (frameEnded ? ", killed after its frame" : ", killed inside it"));
        TempDir data;
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            PlayAndDie(action, data.Path(), frameEnded, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::string line;
        char c = 0;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
            line += c;
        }
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended another way";
        Seen seen;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %lld %lld %lld %lld", &seen.Target, &seen.CoinsBefore,
                              &seen.Before, &seen.CoinsAfter, &seen.After),
                  5)
            << line;
        ASSERT_NE(seen.CoinsAfter, seen.CoinsBefore) << "the action moved no coins";
        ASSERT_NE(seen.After, seen.Before) << "the action changed nothing";

        GameHarness reopened({.DataDir = data.Path()});
        reopened.FinishStartUp();
        const std::int64_t coins = Records().GetRecordData()->GlobalCoinNum();
        const std::int64_t record = action.Measure(seen.Target);
        EXPECT_EQ(coins, frameEnded ? seen.CoinsAfter : seen.CoinsBefore);
        EXPECT_EQ(record, frameEnded ? seen.After : seen.Before);
    }
}

TEST(EduPurchaseCrash, KilledInsideTheActionsFrameStoresNeitherCoinsNorPurchase) {
    KillEachActionAndReopen(false);
}

TEST(EduPurchaseCrash, KilledAfterTheActionsFrameStoresBoth) {
    KillEachActionAndReopen(true);
}

} // namespace
} // namespace hubtest
