#include "levels/TutorialCourse.h"

#include <utility>

namespace levels {
namespace {

Placement At(std::string pool, float x, float z) {
    return Placement{std::move(pool), x, 0.0f, z};
}

// A line of coins along the course at `z`, a disc every three metres at hovering height.
std::vector<Placement> Coins(float z, float fromX = -15.0f, float toX = 15.0f) {
    std::vector<Placement> coins;
    for (float x = fromX; x <= toX + 0.01f; x += 3.0f) {
        coins.push_back(Placement{"coin", x, 1.0f, z});
    }
    return coins;
}

// Coins from (fromX, fromZ) to (toX, toZ), one every three metres along x.
std::vector<Placement> Diagonal(float fromX, float fromZ, float toX, float toZ) {
    std::vector<Placement> coins = Coins(0.0f, fromX, toX);
    for (Placement& coin : coins) {
        coin.Z = fromZ + (toZ - fromZ) * (coin.X - fromX) / (toX - fromX);
    }
    return coins;
}

std::vector<Placement> Joined(std::vector<Placement> a, const std::vector<Placement>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<TutorialGroup> BuildGroups() {
    return {
        // "Grab the coins along the way!" (20 to 34 m): a line off the middle to swipe to,
        // reaching back to where the message starts.
        {"tutorial_coins", 2, {}, Coins(3.0f, -45.0f, -15.0f)},
        // "Watch out for rocks and water!" (35 to 49 m): a rock in the middle, then a wall of
        // rocks whose gap runs by the bank, where the water shows beside the runner, then a
        // rock in the middle before the cage; the coins lead round them and on to the cage.
        {"tutorial_rock", 1, {At("rockM", 0, 0)}, Coins(4.5f)},
        {"tutorial_rock_wall",
         1,
         {At("rockS", 0, -6.5f), At("rockM", 0, -3.5f), At("rockM", 0, 0), At("rockS", 0, 2.5f)},
         Coins(5.5f)},
        {"tutorial_rock_before_cage",
         1,
         {At("rockM", -8, 0)},
         Joined(Coins(5.5f, -15.0f, -3.0f), Diagonal(0.0f, 4.0f, 15.0f, TutorialCageZ))},
        // "Break the cage to free the animal inside!" (50 to 59 m): the freed animal runs ahead
        // on a clear course, a line of coins leading after it.
        {"tutorial_chase", 3, {}, Coins(TutorialCageZ)},
    };
}

} // namespace

const std::vector<TutorialGroup>& TutorialGroups() {
    static const std::vector<TutorialGroup> groups = BuildGroups();
    return groups;
}

} // namespace levels
