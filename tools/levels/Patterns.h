// The authored patterns of the mix-obstacle layer: hazards on the ground, decorations on
// the banks and items, by difficulty tier, and the free lane each pattern leaves. The level
// builder turns them into group sets; the tests check every pattern leaves a lane.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levels {

// The walkable ground spans z in [-GroundHalfWidth, GroundHalfWidth].
inline constexpr float GroundHalfWidth = 8.0f;
// Every pattern leaves a straight lane at least this wide free of hazards.
inline constexpr float MinFreeLane = 4.0f;

struct Placement {
    std::string Pool;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

// How a set is drawn into the run: by difficulty, and the theme rank it needs.
enum class Tier { Gentle, Easy, Medium, Hard, Breather };

struct Pattern {
    std::string Id;
    Tier Level = Tier::Gentle;
    // The least island rank that draws the pattern.
    int MinOrder = 0;
    std::vector<Placement> Hazards;
    // Extra items besides the coin line that runs along the free lane.
    std::vector<Placement> Items;
};

struct Lane {
    float Low = 0.0f;
    float High = 0.0f;
    float Width() const { return High - Low; }
    float Centre() const { return (Low + High) / 2.0f; }
};

// How far a hazard of the pool reaches across the course (z) from its centre.
float HalfWidth(std::string_view hazardPool);
// The widest band of the ground that no hazard of the list reaches.
Lane FreeLane(const std::vector<Placement>& hazards);
// True when the hazards look the same mirrored along z.
bool IsSymmetric(const std::vector<Placement>& hazards);

// Every normal pattern, tier by tier.
const std::vector<Pattern>& NormalPatterns();
// The hazard arrangements of the set the course places while a runaway animal is out (set
// "0", also the layer's fallback): one is drawn at each placement, and together they leave
// one lane free on the right, which the set's coins follow. The set is never mirrored, so
// that a chase keeps its lane from one placement to the next.
const std::vector<std::vector<Placement>>& ChaseHazards();
// The bank decorations the sets draw from ("tree" and "grass" are drawn at load).
const std::vector<std::vector<Placement>>& BankDecorations();

} // namespace levels
