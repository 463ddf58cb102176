// The whole-game player as a program, for the soak and the kill test: boots the game headless
// on the shipped content and a data folder (a fresh one, or one an earlier player left), plays
// it for a number of frames with the seed given, and writes its ledger as JSON at the start and
// end of every action and at exit (to a new file, then renamed over the old, so that a reader
// never finds half of one), printing a line for each. It prints what the store held once
// the game had started ("boot" and the values); with --resident it prints the resident memory
// every 1000 frames; with --kill-in KIND --kill-skip N it kills itself with SIGKILL in the
// N-th frame it steps during actions of that kind ("run", "settlement", "coins" for the
// machines' and the animals' level-ups and stores, "party").
#include "engine/platform/Log.h"
#include "game/TimeManager.h"
#include "support/GameHarness.h"
#include "support/WholeGamePlayer.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

struct Arguments {
    std::filesystem::path DataDir;
    std::filesystem::path Ledger;
    std::uint64_t Frames = 100'000;
    std::uint64_t Seed = 1;
    std::int64_t ClockTicks = 0;
    bool Resident = false;
    std::string KillIn;
    int KillSkip = 0;
};

bool OfKind(const std::string& action, const std::string& kind) {
    if (kind == "coins") {
        return action == "collect" || action == "island level-up" || action == "animal level-up";
    }
    return action == kind;
}

bool Number(std::string_view text, auto& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool Parse(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--resident") {
            arguments.Resident = true;
            continue;
        }
        if (i + 1 >= argc) {
            return false;
        }
        const std::string_view value = argv[++i];
        if (flag == "--data-dir") {
            arguments.DataDir = value;
        } else if (flag == "--ledger") {
            arguments.Ledger = value;
        } else if (flag == "--frames") {
            if (!Number(value, arguments.Frames)) {
                return false;
            }
        } else if (flag == "--seed") {
            if (!Number(value, arguments.Seed)) {
                return false;
            }
        } else if (flag == "--kill-in") {
            arguments.KillIn = value;
        } else if (flag == "--kill-skip") {
            if (!Number(value, arguments.KillSkip)) {
                return false;
            }
        } else if (flag == "--clock") {
            if (!Number(value, arguments.ClockTicks)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return !arguments.DataDir.empty() && !arguments.Ledger.empty();
}

void Write(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path fresh = file.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << text << '\n';
    }
    std::filesystem::rename(fresh, file);
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!Parse(argc, argv, arguments)) {
        std::fprintf(stderr, "usage: tagalong_player --data-dir DIR --ledger FILE [--frames N] [--seed S] "
                             "[--clock TICKS] [--resident] [--kill-in KIND --kill-skip N]\n");
        return 64;
    }
    engine::Log::SetEcho(false);
    GameHarness game({.DataDir = arguments.DataDir, .Seed = arguments.Seed});
    if (arguments.ClockTicks > 0) {
        game.Clock().Advance(arguments.ClockTicks - game.Clock().NowTicks());
    }
    WholeGamePlayer player(game, arguments.Seed);
    const auto clockLine = [&] { return ",\"clock\":" + std::to_string(game.Clock().NowTicks()); };
    player.OnBook = [&](const PlayerLedger& ledger) {
        std::string text = ledger.Json();
        text.insert(text.size() - 1, clockLine() + ",\"frame\":" + std::to_string(player.Frames()));
        Write(arguments.Ledger, text);
        std::printf("book %llu %s coins %d booked %d\n", static_cast<unsigned long long>(player.Frames()),
                    ledger.Action.empty() ? "-" : ledger.Action.c_str(), StoreValues::Now().Coins,
                    ledger.Coins());
        std::fflush(stdout);
    };
    int killCountDown = arguments.KillSkip;
    player.OnFrame = [&](const PlayerLedger& ledger) {
        if (!arguments.KillIn.empty() && OfKind(ledger.Action, arguments.KillIn) && killCountDown-- == 0) {
            std::printf("kill %llu %s\n", static_cast<unsigned long long>(player.Frames()),
                        ledger.Action.c_str());
            std::fflush(stdout);
            std::raise(SIGKILL);
        }
    };
    std::uint64_t nextSample = 0;
    bool booted = false;
    while (player.Frames() < arguments.Frames) {
        player.PlayNextStep();
        if (!booted && TimeManager::Instance()->FirstInitFinish) {
            booted = true;
            std::printf("boot %s\n", player.Ledger().After.Json().c_str());
            std::fflush(stdout);
        }
        if (arguments.Resident && player.Frames() >= nextSample) {
            std::printf("resident %llu %ld\n", static_cast<unsigned long long>(player.Frames()),
                        ResidentKilobytes());
            std::fflush(stdout);
            nextSample = player.Frames() + 1000;
        }
    }
    player.OnBook(player.Ledger());
    // The store against the sums the player booked.
    const StoreValues held = StoreValues::Now();
    const PlayerLedger& ledger = player.Ledger();
    const struct {
        const char* Name;
        long Held;
        long Booked;
    } sums[] = {{"coins", held.Coins, ledger.Coins()},
                {"best", held.Best, ledger.Best},
                {"distance", held.Distance, ledger.Distance},
                {"finished missions", static_cast<long>(held.Finished.size()),
                 static_cast<long>(ledger.Finished.size())}};
    int status = 0;
    for (const auto& sum : sums) {
        std::printf("sum %s held %ld booked %ld\n", sum.Name, sum.Held, sum.Booked);
        if (sum.Held != sum.Booked) {
            std::printf("mismatch %s\n", sum.Name);
            status = 3;
        }
    }
    if (held.Finished != ledger.Finished) {
        std::printf("mismatch finished missions differ\n");
        status = 3;
    }
    std::printf("runs %d purchases %d parties %d settings %d frames %llu\n", ledger.Runs, ledger.Purchases,
                ledger.Parties, ledger.SettingsChanged, static_cast<unsigned long long>(player.Frames()));
    // The game's warnings and errors, for the soak to judge.
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.Level >= engine::LogLevel::Warning) {
            std::printf("warning %s\n", line.Text.c_str());
        }
    }
    return status;
}
