// The tutorial's course on the mix-obstacle layer: the groups in the order the layer places
// them, each where the tutorial's messages speak of it, and the cage of its first save group.
// The level builder turns them into the tutorial scene's level configuration.
#pragma once

#include "levels/Patterns.h"

#include <string>
#include <vector>

namespace levels {

// The mix-obstacle layer of the tutorial keeps the run's shape: six groups 50 apart, the
// oldest moved ahead once it is 50 behind the runner.
inline constexpr int TutorialShowGroups = 6;
inline constexpr float TutorialGroupStep = 50.0f;
inline constexpr float TutorialShowNextOffset = 50.0f;
// The run counts ten world units a metre, from 50 past the start line.
inline constexpr float MetreUnits = 10.0f;
inline constexpr float DistanceStartX = 50.0f;
// Before the tutorial ends the save groups come at counts 6, 8, 10...; the one at 6 is drawn
// while the course is built, before any animal waits to be caught, so group 8 brings the cage.
inline constexpr int TutorialCageGroup = 8;
// The world x a distance in metres is reached at.
constexpr float DistanceX(float metres) {
    return metres * MetreUnits + DistanceStartX;
}

// The runner is here when group 8 is placed: in the gap of the rock wall (44 m).
inline constexpr float TutorialCagePlacedAtX = DistanceX(44.0f);
// The animal breaks out this far ahead of the runner, beyond the screen's top, at 50 m. It
// starts at half the herd's pace, so that it comes into view as the cage's message shows and
// the runner reaches it before that message ends (59 m), sooner than the animal dodges a
// runner lined up behind it. It stands off the gap of the rock wall and off the middle, where
// a revived herd starts, so that the herd does not line up behind it before it is seen.
inline constexpr float TutorialCageAhead = 60.0f;
inline constexpr float TutorialCageZ = -4.0f;

// The first group's centre: group 8 is placed as the runner passes group 2 by the offset.
inline constexpr float TutorialGroupsStartX =
    TutorialCagePlacedAtX - 2.0f * TutorialGroupStep - TutorialShowNextOffset;
// The cage's offset from the centre of group 8, which lies a whole layer ahead.
inline constexpr float TutorialCageOffsetX =
    TutorialCageAhead - (TutorialShowGroups * TutorialGroupStep - TutorialShowNextOffset);

struct TutorialGroup {
    std::string Id;
    // How many groups in a row place it.
    int Count = 1;
    std::vector<Placement> Hazards;
    // Coins included: the tutorial lays its own lines. Never mirrored.
    std::vector<Placement> Items;
};

// The groups from the first on, up to the cage's; the gentle patterns follow.
const std::vector<TutorialGroup>& TutorialGroups();

} // namespace levels
