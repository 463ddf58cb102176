/*
 * Holds the hand-placed hazard, item and decoration tables and the geometry that measures them.
 * The tables are built once, on first request, and handed out as shared constant lists. FreeLane
 * turns each hazard into a blocked band across z, using the reach that HalfWidth looks up by pool
 * name, and returns the widest gap left. A hazard pool therefore needs a row in the reach table
 * before its lane can be measured.
 */
#include "levels/Patterns.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace levels {
namespace {

struct Reach {
    std::string_view Pool;
    float HalfWidth;
};

// Crabs walk sideways and bulls swerve a little: their reach includes the walk.
constexpr Reach Reaches[] = {
    {"rockS", 0.8f},   {"rockM", 1.2f},     {"rockL", 1.8f},     {"rockX", 2.6f}, {"bull", 1.5f},
    {"crab", 2.0f},    {"chomper", 1.5f},   {"shark", 1.5f},     {"magma", 2.0f}, {"meteor", 2.5f},
    {"mammoth", 2.5f}, {"skeletons", 1.5f}, {"waterHole", 1.8f},
};

// Takes z before y, because most placements lie at height 0 and can leave y out. The order differs
// from Placement's X, Y, Z: At("decorateUfo", 0, -10, 6) stands at z -10, height 6.
Placement At(std::string pool, float x, float z, float y = 0.0f) {
    return Placement{std::move(pool), x, y, z};
}

Pattern Make(std::string id, Tier tier, int minOrder, std::vector<Placement> hazards,
             std::vector<Placement> items = {}) {
    return Pattern{std::move(id), tier, minOrder, std::move(hazards), std::move(items)};
}

// The first digit of an id follows the tier, from 1 for Gentle to 5 for Breather. Ids in one tier
// may need different ranks: 401 is open from rank 0, 408 from rank 3.
std::vector<Pattern> BuildPatterns() {
    constexpr float Box = 1.0f;
    // A changed z or reach can close a lane below MinFreeLane. In 305 the crabs at z -4.1 and 4.1,
    // each reaching 2, leave -2.1 to 2.1, which is 4.2 wide and just 0.2 above the minimum.
    return {
        // Gentle: one or two small rocks, wide open lanes.
        Make("101", Tier::Gentle, 0, {At("rockS", 0, -4)}),
        Make("102", Tier::Gentle, 0, {At("rockM", 0, 3)}),
        Make("103", Tier::Gentle, 0, {At("rockS", -10, -5), At("rockS", 10, 5)}),
        Make("104", Tier::Gentle, 0, {At("rockM", 0, 0)}),
        Make("105", Tier::Gentle, 0, {At("rockS", -12, 6), At("rockS", 8, 4)}),
        Make("106", Tier::Gentle, 0, {}),
        // Easy: rock pairs, a large rock, a crab.
        Make("201", Tier::Easy, 0, {At("rockM", 0, -2.5f), At("rockM", 0, 2.5f)}),
        Make("202", Tier::Easy, 0, {At("rockL", 0, 0), At("rockS", 12, -6)}),
        Make("203", Tier::Easy, 0, {At("crab", 0, -3)}),
        Make("204", Tier::Easy, 0, {At("rockS", -8, -5), At("rockS", 0, -1), At("rockM", 8, -5)}),
        Make("205", Tier::Easy, 0, {At("rockL", -6, 4), At("rockM", 6, -4)}),
        Make("206", Tier::Easy, 0, {At("crab", -5, 4), At("rockS", 8, -6)}),
        // Medium: bulls, chompers, sharks at the banks, rock rows.
        Make("301", Tier::Medium, 0, {At("bull", 10, -3), At("rockM", -10, 4)}),
        Make("302", Tier::Medium, 0, {At("chomper", 0, 0), At("rockS", -12, -6)}),
        Make("303", Tier::Medium, 0, {At("shark", -8, 7), At("shark", 8, -7), At("rockM", 0, 0)}),
        Make("304", Tier::Medium, 0, {At("rockM", 0, -6), At("rockM", 0, -2.5f), At("rockS", 0, 5)}),
        Make("305", Tier::Medium, 0, {At("crab", -10, -4.1f), At("crab", 10, 4.1f)}),
        Make("306", Tier::Medium, 0, {At("bull", 0, 4), At("rockL", 12, -4)}),
        Make("307", Tier::Medium, 0, {At("rockL", -10, -5), At("rockL", 10, 5)}),
        Make("308", Tier::Medium, 1, {At("chomper", -8, -4), At("rockS", 0, 5), At("rockM", 10, -5)}),
        Make("309", Tier::Medium, 1, {At("shark", -4, 7), At("chomper", 10, -4)}),
        Make("310", Tier::Medium, 0, {At("waterHole", 0, -3), At("rockS", 10, 5)}),
        // Hard: magma, meteors, skeletons, mammoths and mixes.
        Make("401", Tier::Hard, 0, {At("skeletons", 0, -5), At("bull", 12, 3)}),
        Make("402", Tier::Hard, 0, {At("shark", -10, 7), At("shark", 10, -7), At("crab", 0, -2)}),
        Make("403", Tier::Hard, 0, {At("rockX", 0, -5), At("rockM", 0, 5.5f), At("rockS", -12, 7)}),
        Make("404", Tier::Hard, 0, {At("chomper", -10, 4.5f), At("skeletons", 10, -3.5f)}),
        Make("405", Tier::Hard, 0, {At("bull", -10, -4), At("rockL", 10, 4), At("rockS", 18, -7)}),
        Make("406", Tier::Hard, 2, {At("magma", -8, -5), At("magma", 8, 4.5f)}),
        Make("407", Tier::Hard, 2, {At("magma", 0, 0), At("rockM", -12, -6), At("rockS", 12, 7)}),
        Make("408", Tier::Hard, 3, {At("meteor", 0, -4), At("rockM", 10, 5)}),
        Make("409", Tier::Hard, 3, {At("mammoth", 0, 4), At("rockL", -12, -5)}),
        Make("410", Tier::Hard, 0, {At("waterHole", -8, 4), At("waterHole", 8, -4.5f), At("rockS", 16, 6)}),
        // Breathers: no hazard, boxes and treats.
        Make("501", Tier::Breather, 0, {}, {At("item", 0, -4, Box)}),
        Make("502", Tier::Breather, 0, {}, {At("boxItem", 0, -4, Box)}),
        Make("503", Tier::Breather, 0, {}, {At("specialItem", 0, -4, Box), At("meat", 12, 4, 0.5f)}),
        Make("504", Tier::Breather, 0, {}, {At("egg", 6, -4, 0.5f)}),
        Make("505", Tier::Breather, 0, {At("rockS", 0, 7)}, {At("meat", -10, -4, 0.5f)}),
    };
}

// Small rocks and a crab over the middle and the left side; the right side stays open.
std::vector<std::vector<Placement>> BuildChaseHazards() {
    // In each arrangement the rightmost reach ends at z 0.8, such as rockM at -0.4 plus 1.2 or
    // rockL at -1 plus 1.8. The shared lane is thus 0.8 to 8, and a hazard reaching past 0.8 would
    // narrow it for the whole set.
    return {
        {At("rockM", -8, -0.4f), At("rockS", 8, -5)},
        {At("rockL", 0, -1), At("rockS", -14, -6.5f)},
        {At("crab", -6, -1.2f), At("rockM", 10, -5.5f)},
        {At("rockS", -12, -6), At("rockM", 0, -0.4f), At("rockS", 12, -3)},
        {At("rockL", -10, -4.5f), At("rockL", 10, -1)},
    };
}

std::vector<std::vector<Placement>> BuildDecorations() {
    // Both offsets lie beyond GroundHalfWidth (8), and the z values written out below do too, so
    // decorations stand off the walkable ground.
    constexpr float Bank = 9.6f;
    constexpr float Edge = 8.6f;
    return {
        {At("tree", -18, Bank), At("tree", 14, -Bank), At("grass", -6, Edge), At("grass", 4, -Edge),
         At("bush", 0, 10.2f), At("flower", 20, -9.2f)},
        {At("tree", 0, -10), At("grass", -14, Edge), At("grass", 10, Edge), At("bush", -20, -9.8f),
         At("flower", 8, 9.4f), At("flower", -8, -9.2f)},
        {At("tree", -10, 10), At("tree", 12, 10.2f), At("grass", 0, -Edge), At("grass", -22, -Edge),
         At("bush", 22, -10), At("flower", -20, 9)},
        {At("tomb", 0, 10), At("grass", -12, -Edge), At("grass", 14, Edge), At("bush", -16, 9.8f),
         At("flower", 6, -9.2f), At("tree", 18, -Bank)},
        {At("decorateUfo", 0, -10, 6), At("grass", -16, Edge), At("grass", 16, -Edge), At("bush", 8, 10),
         At("tree", -6, Bank)},
    };
}

} // namespace

float HalfWidth(std::string_view hazardPool) {
    for (const Reach& reach : Reaches) {
        if (reach.Pool == hazardPool) {
            return reach.HalfWidth;
        }
    }
    // An unknown name throws rather than counting as zero width, which would make a blocked lane
    // look free. Decoration and item pools have no row either, so they throw too.
    throw std::invalid_argument("no hazard '" + std::string(hazardPool) + "'");
}

// Ignores x, since the lane must run straight through the whole pattern. An empty list gives the
// full ground, -8 to 8; if no gap is left, the result is the zero-width lane at 0.
Lane FreeLane(const std::vector<Placement>& hazards) {
    std::vector<std::pair<float, float>> blocked;
    for (const Placement& hazard : hazards) {
        const float reach = HalfWidth(hazard.Pool);
        blocked.emplace_back(hazard.Z - reach, hazard.Z + reach);
    }
    // Sorted by low edge, so one sweep from the left edge meets the gaps in order.
    std::sort(blocked.begin(), blocked.end());
    Lane best{0.0f, 0.0f};
    float from = -GroundHalfWidth;
    const auto consider = [&](float to) {
        // Overlapping bands give a negative width and fail this test. On a tie the first gap
        // stays: rockM at z 0 leaves 6.8 on both sides, and -8 to -1.2 wins.
        if (to - from > best.Width()) {
            best = Lane{from, to};
        }
    };
    for (const auto& [low, high] : blocked) {
        consider(std::min(low, GroundHalfWidth));
        // The maximum keeps a short band inside a longer one from moving the sweep back into
        // blocked ground.
        from = std::max(from, high);
    }
    consider(GroundHalfWidth);
    return best;
}

// Compares floats exactly, so mirrored positions must be written as exact negatives. Pattern 201
// passes with rockM at z -2.5 and 2.5 on the same x; 103 fails because its rocks differ in x. A
// hazard at z 0 matches itself, and an empty list counts as symmetric.
bool IsSymmetric(const std::vector<Placement>& hazards) {
    return std::all_of(hazards.begin(), hazards.end(), [&](const Placement& a) {
        return std::any_of(hazards.begin(), hazards.end(), [&](const Placement& b) {
            return a.Pool == b.Pool && a.X == b.X && a.Y == b.Y && a.Z == -b.Z;
        });
    });
}

const std::vector<Pattern>& NormalPatterns() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<Pattern> patterns = BuildPatterns();
    return patterns;
}

const std::vector<std::vector<Placement>>& ChaseHazards() {
    static const std::vector<std::vector<Placement>> hazards = BuildChaseHazards();
    return hazards;
}

const std::vector<std::vector<Placement>>& BankDecorations() {
    static const std::vector<std::vector<Placement>> decorations = BuildDecorations();
    return decorations;
}

} // namespace levels
