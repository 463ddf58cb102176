// The whole-game player as a child program is killed with SIGKILL again and again while the
// game writes: in runs, in settlements, in the hub's coin actions and in parties, in turn,
// each kill a few frames into such an action, each child starting on the data folder the
// last one left (its clock an hour on). After each kill the store passes SQLite's integrity
// check, the game starts again on it, and what it holds is one consistent save: between two
// actions the after-state of the last, and inside an action either its before-state or one
// where every value the action changes has moved together (a level-up's price and level, a
// party's sponsors' coins and its count, a settlement's coins and records), never half.
// Eight chains of kills run side by side.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// The sanitizers' build kills fewer times along the same path, to stay well inside the limit.
#ifdef NDEBUG
constexpr int Kills = 200;
#else
constexpr int Kills = 16;
#endif
constexpr int Chains = 8;
constexpr const char* Kinds[] = {"run", "settlement", "coins", "party"};
// Frames into an action of the kind a kill may come (a coin action steps a few of its own).
constexpr int MaxSkip[] = {600, 40, 4, 60};
// Frames a child may play before reaching the kind it is to die in; it exits if it never does.
constexpr int ChildFrames = 20'000;
// An hour of clock ticks between two children: the player comes back later.
constexpr std::int64_t HourTicks = 60LL * 60 * 10'000'000;
constexpr int KilledStatus = 128 + 9;
// Frames the last child plays: the game starts and shows the hub.
constexpr int BootFrames = 900;

using Json = nlohmann::json;

// What an action may change: the values that move all together or not at all, and those
// that move on their own (a run's coins come in one by one, each its own save).
struct Change {
    const char* Action;
    std::vector<std::string> Together;
    std::vector<std::string> Alone;
};

const Change Changes[] = {
    {"tutorial", {}, {"coins", "best", "distance", "finished"}},
    {"start", {}, {}},
    {"run", {}, {"coins"}},
    {"settlement", {"coins", "distance"}, {"best", "finished"}},
    {"collect", {}, {"coins"}},
    {"island level-up", {"coins", "themeLevels"}, {}},
    {"animal level-up", {"coins", "characterLevels"}, {}},
    {"party", {"parties"}, {"coins"}},
};

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// The values the child printed on its "<tag> " line.
std::string LineOf(const std::string& output, const std::string& tag) {
    const std::size_t at = output.find("\n" + tag + " ");
    const std::size_t start = at == std::string::npos ? (output.starts_with(tag + " ") ? 0 : at) : at + 1;
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = output.find('\n', start);
    return output.substr(start + tag.size() + 1, end - start - tag.size() - 1);
}

// What one kill found: empty when all was well.
struct Kill {
    std::string Kind;
    std::string Action;
    std::string Fault;
};

// Why the store `held` after a kill inside (or after) the ledger's action is not one save.
std::string Judge(const Json& ledger, const Json& held) {
    const std::string action = ledger.at("action");
    if (action.empty()) {
        return held == ledger.at("after") ? "" : "between actions the store is not the last after-state";
    }
    const Json& before = ledger.at("before");
    if (held == before) {
        return "";
    }
    const auto change = std::find_if(std::begin(Changes), std::end(Changes),
                                     [&](const Change& c) { return action == c.Action; });
    if (change == std::end(Changes)) {
        return "no rule for " + action;
    }
    for (const auto& [key, value] : held.items()) {
        const bool moved = value != before.at(key);
        if (moved && !Holds(change->Together, key) && !Holds(change->Alone, key)) {
            return action + " moved " + key;
        }
        if (!moved && Holds(change->Together, key)) {
            return action + " half saved: " + key + " stayed";
        }
    }
    return "";
}

// A chain of kills on one data folder.
void KillChain(int chain, int kills, std::vector<Kill>& found) {
    TempDir data;
    const std::filesystem::path ledgerFile = data.Path() / "ledger.json";
    std::mt19937 random(static_cast<unsigned>(3900 + chain));
    std::int64_t clock = 0;
    Json ledger;
    for (int k = 0; k <= kills; ++k) {
        std::vector<std::string> arguments = {"--data-dir", data.Path().string(),
                                              "--ledger",   ledgerFile.string(),
                                              "--seed",     std::to_string(random() % 1000 + 1)};
        if (clock > 0) {
            arguments.insert(arguments.end(), {"--clock", std::to_string(clock + HourTicks)});
        }
        const int kind = (k + chain) % static_cast<int>(std::size(Kinds));
        if (k < kills) {
            arguments.insert(arguments.end(),
                             {"--frames", std::to_string(ChildFrames), "--kill-in", Kinds[kind],
                              "--kill-skip", std::to_string(random() % (MaxSkip[kind] + 1))});
        } else {
            arguments.insert(arguments.end(), {"--frames", std::to_string(BootFrames)});
        }
        const GameRun run = RunProgram(TAGALONG_PLAYER_BINARY, arguments);
        Kill kill{Kinds[kind], "", ""};
        // The game starts again on what the last child left: it holds one save.
        const std::string boot = LineOf(run.Output, "boot");
        if (boot.empty()) {
            kill.Fault = "the game did not start again: " + run.Output.substr(0, 400);
        } else if (k > 0 && !ledger.is_null()) {
            kill.Fault = Judge(ledger, Json::parse(boot));
        }
        if (k > 0) {
            found.back().Fault += kill.Fault;
        }
        if (k == kills) {
            break;
        }
        kill.Fault.clear();
        if (run.ExitStatus != KilledStatus) {
            kill.Fault = run.ExitStatus == 0 ? "" : "exit " + std::to_string(run.ExitStatus);
            kill.Action = "none (never reached)";
        } else {
            kill.Action = LineOf(run.Output, "kill");
        }
        const std::string integrity = IntegrityOf(data.Path() / "prefs.db");
        if (integrity != "ok") {
            kill.Fault += " integrity: " + integrity;
        }
        std::ifstream in(ledgerFile);
        ledger = Json::parse(in, nullptr, false);
        if (ledger.is_discarded()) {
            kill.Fault += " the ledger cannot be read";
            ledger = Json();
        } else {
            clock = ledger.at("clock");
        }
        found.push_back(kill);
    }
}

TEST(PlayerKill, EveryKillLeavesAnIntactStoreHoldingOneConsistentSave) {
    std::array<std::vector<Kill>, Chains> found;
    std::vector<std::thread> chains;
    for (int chain = 0; chain < Chains; ++chain) {
        chains.emplace_back(KillChain, chain, Kills / Chains, std::ref(found[chain]));
    }
    for (std::thread& chain : chains) {
        chain.join();
    }
    int killed = 0;
    std::array<int, std::size(Kinds)> perKind{};
    for (const std::vector<Kill>& chain : found) {
        for (const Kill& kill : chain) {
            EXPECT_TRUE(kill.Fault.empty()) << kill.Kind << " (" << kill.Action << "): " << kill.Fault;
            if (!kill.Action.starts_with("none")) {
                ++killed;
                const auto kind =
                    std::find(std::begin(Kinds), std::end(Kinds), kill.Kind) - std::begin(Kinds);
                ++perKind[static_cast<std::size_t>(kind)];
            }
        }
    }
    for (std::size_t kind = 0; kind < std::size(Kinds); ++kind) {
        EXPECT_GT(perKind[kind], 0) << "no kill in a " << Kinds[kind];
    }
    EXPECT_GE(killed, Kills * 3 / 4) << "most children die where they were to";
}

} // namespace
