/*
 * Builds the level configurations of the normal course and of the tutorial, each one json object
 * of five lists. Both builders fill a Records with the same scenic layers, add their own
 * mix-obstacle layer and hand it to Config. The records refer to each other by id: a layer's stage
 * names a content, a content its elements, an element its choices and a choice its sets. An id
 * must therefore be spelled alike where it is recorded and where it is used. Hazards are checked
 * for a free lane while sets are built, and a pattern that blocks the way ends the build with an
 * exception.
 */
#include "levels/LevelBuilder.h"

#include "levels/Patterns.h"
#include "levels/TutorialCourse.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace levels {
namespace {

// The island trees the scene has pools of ("tree_0" ... "tree_3").
constexpr std::size_t TreeKinds = 4;

json Vec(float x, float y, float z) {
    return json::array({x, y, z});
}

// The two lists run in parallel: entry i of the positions belongs to entry i of the objects, so
// both have to be filled in the same pass. No placements give two empty lists.
json Arrangement(const std::string& id, const char* type, const std::vector<Placement>& placements) {
    json objects = json::array();
    json positions = json::array();
    for (const Placement& p : placements) {
        objects.push_back(p.Pool);
        positions.push_back(Vec(p.X, p.Y, p.Z));
    }
    return {{"Id", id},
            {"ObjectsType", type},
            {"ContainObjects", objects},
            {"ContainObjectPositions", positions}};
}

// The type serves as the list's name too, so two lists of one type in a set would share a name.
json List(const char* type, json groups) {
    return {{"ListName", type}, {"ObjectType", type}, {"Groups", std::move(groups)}};
}

// A line of coins along the lane, a disc every three metres at hovering height.
std::vector<Placement> CoinLine(float z, float fromX, float toX) {
    std::vector<Placement> coins;
    // Both ends are included: -15 to 15 gives 11 coins. The extra 0.01 keeps the last coin when
    // the added-up float lands a hair above `toX`.
    for (float x = fromX; x <= toX + 0.01f; x += 3.0f) {
        coins.push_back(Placement{"coin", x, 1.0f, z});
    }
    return coins;
}

// The bank's trees named here, each of one arrangement a different kind, rather than left
// for the load's draw: a drawn "tree" may come out the same for every entry, and its pools
// would have to hold every tree for each kind.
std::vector<Placement> NameTrees(std::vector<Placement> bank, const std::string& arrangementId) {
    // The sum of the id's bytes picks the first kind, and each further tree takes the next, so
    // every build gives the same trees. For "20000_bank" the sum is 749, and 749 % 4 = 1 makes its
    // one tree "tree_1". The cast keeps the sum the same whether or not char is signed.
    std::size_t kind = 0;
    for (const char c : arrangementId) {
        kind += static_cast<unsigned char>(c);
    }
    for (Placement& p : bank) {
        if (p.Pool == "tree") {
            p.Pool = "tree_" + std::to_string(kind++ % TreeKinds);
        }
    }
    return bank;
}

// Gives every set all the banks, one arrangement each. The set's id is part of the arrangement's
// id and so steers NameTrees: the same bank can show other trees in another set.
json Decorations(const std::string& setId) {
    json groups = json::array();
    const auto& decorations = BankDecorations();
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        const std::string id = setId + "_bank" + std::to_string(i);
        groups.push_back(Arrangement(id, "Decorate", NameTrees(decorations[i], id)));
    }
    return groups;
}

// The widest free lane of the hazards, which must let the runner through.
Lane CheckedLane(const std::string& id, const std::vector<Placement>& hazards) {
    // A lane of exactly MinFreeLane still passes. Throwing here stops the build before a course
    // that cannot be run is returned.
    const Lane lane = FreeLane(hazards);
    if (lane.Width() < MinFreeLane) {
        throw std::logic_error("pattern " + id + " leaves no free lane");
    }
    return lane;
}

// A set of the mix-obstacle layer: [Obstacle, Decorate, Item]; with `mirrored`, placed
// mirrored along z half of the time.
json GroupSet(const std::string& id, const std::vector<Placement>& hazards,
              const std::vector<Placement>& items, bool easterEgg, json decorations, bool mirrored) {
    // Called for its check alone; the lane itself is not needed here.
    CheckedLane(id, hazards);
    json obstacles = json::array();
    // Without hazards the "Obstacle" list stays in place with no groups, so the three lists keep
    // their positions. ChaseSet relies on finding it at index 0.
    if (!hazards.empty()) {
        obstacles.push_back(Arrangement(id + "_hazards", "Obstacle", hazards));
    }
    return {{"Id", id},
            {"IsEasterEggMixGroups", easterEgg},
            {"LayerType", "MixObstacle"},
            {"FlipState", Vec(0, 0, mirrored ? 1.0f : 0.0f)},
            {"GroupsList",
             json::array({List("Obstacle", obstacles), List("Decorate", std::move(decorations)),
                          List("Item", json::array({Arrangement(id + "_items", "Item", items)}))})}};
}

// A set with a line of coins along its free lane besides its items, mirrored when its
// hazards are not symmetric.
json MixSet(const std::string& id, const std::vector<Placement>& hazards, std::vector<Placement> items,
            bool easterEgg, json decorations) {
    // The coins' z is the lane's centre rounded to half a metre: 1.3 becomes 2.6, then 3, then
    // 1.5. They are added behind the set's own items, in the same arrangement, so a draw brings
    // both together.
    const Lane lane = CheckedLane(id, hazards);
    for (const Placement& p : CoinLine(std::round(lane.Centre() * 2.0f) / 2.0f, -15.0f, 15.0f)) {
        items.push_back(p);
    }
    return GroupSet(id, hazards, items, easterEgg, std::move(decorations), !IsSymmetric(hazards));
}

// The set of the chase: one of its hazard arrangements at each placement, its coins along
// the lane all of them leave free, never mirrored.
json ChaseSet() {
    // `all` joins the hazards of every arrangement, so the free lane found for it is free in each
    // of them, whichever is drawn. The joined hazards must still leave MinFreeLane, or the build
    // throws even if each arrangement alone would pass.
    std::vector<Placement> all;
    json obstacles = json::array();
    for (std::size_t i = 0; i < ChaseHazards().size(); ++i) {
        const std::vector<Placement>& hazards = ChaseHazards()[i];
        obstacles.push_back(Arrangement("0_hazards" + std::to_string(i), "Obstacle", hazards));
        all.insert(all.end(), hazards.begin(), hazards.end());
    }
    json set = MixSet("0", all, {}, false, Decorations("0"));
    // MixSet has put the joined hazards here as one arrangement. Replacing them with the separate
    // ones makes the chase show one at a time; index 0 is the "Obstacle" list as GroupSet orders
    // them.
    set["GroupsList"][0]["Groups"] = std::move(obstacles);
    // MixSet asks for mirroring when the joined hazards are not symmetric, so it is switched off
    // again afterwards.
    set["FlipState"] = Vec(0, 0, 0);
    return set;
}

// A set with a cage at (`x`, `z`) from its centre, which must sit in the free lane.
json CageSet(const std::string& id, const char* cage, const std::vector<Placement>& hazards, float x,
             float z) {
    // The cage needs one metre of lane on either side of its centre: a lane from -2 to 2 takes z
    // from -1 to 1. Only z is checked, not the distance `x` to hazards along the run.
    const Lane lane = FreeLane(hazards);
    if (z - 1.0f < lane.Low || z + 1.0f > lane.High) {
        throw std::logic_error("the cage of set " + id + " is not in its free lane");
    }
    return MixSet(id, hazards, {Placement{cage, x, 0.0f, z}}, true, Decorations(id));
}

// A set whose cage stands 20 ahead of its centre in the middle of the free lane.
json CageSet(const std::string& id, const char* cage, const std::vector<Placement>& hazards) {
    // Rounding to whole metres can move the cage up to 0.5 off the lane's centre, so a lane at
    // least 3 wide is sure to pass the check, while a narrower one may throw.
    return CageSet(id, cage, hazards, 20.0f, std::round(FreeLane(hazards).Centre()));
}

// These names become part of the ids "mix_gentle", "mix_easy" and so on, which MixObstacleLayer
// writes out by hand in its stage table. Rename them in both places.
const char* TierName(Tier tier) {
    switch (tier) {
    case Tier::Gentle:
        return "gentle";
    case Tier::Easy:
        return "easy";
    case Tier::Medium:
        return "medium";
    case Tier::Hard:
        return "hard";
    case Tier::Breather:
        return "breather";
    }
    return "";
}

// The save group that replaces a set of the tier: 0 and 1 give "2000", 2 "3000", 3 "4000".
int TierRank(Tier tier) {
    // Gentle and Breather fall to the default and share rank 0.
    switch (tier) {
    case Tier::Easy:
        return 1;
    case Tier::Medium:
        return 2;
    case Tier::Hard:
        return 3;
    default:
        return 0;
    }
}

// Collects the five lists of one configuration in the order they are added. Nothing here looks for
// duplicate ids, so each caller must record an id once per list.
struct Records {
    json Sets = json::array();
    json Choices = json::array();
    json Elements = json::array();
    json Contents = json::array();
    json Layers = json::array();

    void Choice(const std::string& id, const json& keys, int rank, int minOrder) {
        Choices.push_back({{"Id", id}, {"RamGroupKeyList", keys}, {"Rank", rank}, {"MinOrder", minOrder}});
    }
    void Element(const std::string& id, const json& choices) {
        Elements.push_back({{"Id", id}, {"MixGroupsRadomGroupList", choices}});
    }
    // A stage content and the turn length it makes.
    int Content(const std::string& id, const std::vector<std::pair<std::string, int>>& repeats) {
        // Elements and counts are parallel lists. The returned turn is the sum of the counts, for
        // instance 2 + 3 + 1 = 6 for "mix_warm", and has to go into the stage that uses this
        // content.
        json list = json::array();
        json counts = json::array();
        int turn = 0;
        for (const auto& [element, count] : repeats) {
            list.push_back(element);
            counts.push_back(count);
            turn += count;
        }
        Contents.push_back({{"Id", id}, {"ElementConfigList", list}, {"ElementConfigRepeatNo", counts}});
        return turn;
    }
};

// Filled by position in the calls below. The numbers convert into one another, so swapping two
// fields would still compile and quietly change every layer.
struct LayerShape {
    const char* Type;
    int ShowGroupsNum;
    float StartX;
    float Step;
    float ShowNextOffset;
};

// `endNo` is a running total over the layer's stages, not the stage's own length; -1 is given to
// the last stage, which has no end.
json Stage(const std::string& content, int turn, int endNo) {
    return {{"StartNo", 0}, {"EndNo", endNo}, {"ElementGroupConfigKey", content}, {"OneTurnNo", turn}};
}

json Layer(const LayerShape& shape, json stages) {
    return {{"Type", shape.Type},
            {"ShowGroupsNum", shape.ShowGroupsNum},
            {"GroupsStartPosition", Vec(shape.StartX, 0, 0)},
            {"GroupsDistanceVec", Vec(shape.Step, 0, 0)},
            {"GlobalCfgElements", std::move(stages)},
            {"ShowNextOffset", shape.ShowNextOffset}};
}

// A layer of one set whose single list draws one of the arrangements each time.
void SimpleLayer(Records& records, const LayerShape& shape, const char* listType, const std::string& id,
                 const std::vector<std::vector<Placement>>& arrangements) {
    // The one id names the set, its choice, its element and its content, a chain with a single
    // link at each level. Variety comes only from the arrangements inside the set, numbered
    // "cloud_0", "cloud_1" and so on.
    json groups = json::array();
    for (std::size_t i = 0; i < arrangements.size(); ++i) {
        groups.push_back(Arrangement(id + "_" + std::to_string(i), listType, arrangements[i]));
    }
    records.Sets.push_back({{"Id", id},
                            {"LayerType", shape.Type},
                            {"GroupsList", json::array({List(listType, std::move(groups))})}});
    records.Choice(id, json::array({id}), 0, 0);
    records.Element(id, json::array({id}));
    const int turn = records.Content(id, {{id, 1}});
    records.Layers.push_back(Layer(shape, json::array({Stage(id, turn, -1)})));
}

// Turns both axes, which is a half turn about the centre: a reed at x -12, z 14 goes to x 12, z
// -14. The copy leaves the caller's list as it was.
std::vector<Placement> Mirrored(std::vector<Placement> placements) {
    for (Placement& p : placements) {
        p.Z = -p.Z;
        p.X = -p.X;
    }
    return placements;
}

void ScenicLayers(Records& records) {
    // Wraps a single pool at the group's centre as the only arrangement of a layer.
    const auto one = [](const char* pool, float y = 0.0f) {
        return std::vector<std::vector<Placement>>{{Placement{pool, 0, y, 0}}};
    };
    // The numbers are the groups shown, the first x, the step and the offset for showing the next.
    // Ten groups from -30 in steps of 30 stand at -30 to 240; the step has to suit the length of
    // the ground piece, or gaps or overlaps appear.
    SimpleLayer(records, {"CenterGround", 10, -30, 30, 40}, "Landforms", "center_ground",
                one("ground_center"));
    SimpleLayer(records, {"LeftGround", 10, -30, 30, 40}, "Landforms", "left_ground", one("ground_left"));
    SimpleLayer(records, {"RightGround", 10, -30, 30, 40}, "Landforms", "right_ground", one("ground_right"));
    SimpleLayer(records, {"BelowWater", 6, -30, 60, 60}, "Landforms", "below_water", one("water_below"));
    SimpleLayer(records, {"AboveWater", 6, -30, 60, 60}, "Landforms", "above_water", one("water_above"));
    SimpleLayer(records, {"Weather", 6, 0, 60, 60}, "Decorate", "weather", one("weather"));

    const std::vector<std::vector<Placement>> view = {
        {{"hill_0", -20, 0, 60}, {"hill_1", 20, 0, -70}, {"islet", 0, -0.6f, 48}},
        {{"hill_2", 0, 0, -55}, {"hill_0", 30, 0, 80}, {"islet", -25, -0.6f, -50}},
        {{"hill_1", -10, 0, 75}, {"islet", 20, -0.6f, 52}, {"hill_2", -30, 0, -85}},
        {{"islet", 0, -0.6f, -46}, {"islet", 25, -0.6f, 62}, {"hill_0", -25, 0, -80}},
    };
    SimpleLayer(records, {"NearbyView", 5, 0, 80, 60}, "Decorate", "nearby_view", view);

    const std::vector<std::vector<Placement>> clouds = {
        {{"cloud_0", -20, 32, 40}, {"cloud_1", 15, 38, -30}},
        {{"cloud_1", 0, 28, 60}, {"cloud_0", 25, 42, -55}, {"cloud_0", -25, 35, -22}},
        {{"cloud_0", 10, 40, 25}, {"cloud_1", -15, 30, -75}},
    };
    SimpleLayer(records, {"Cloud", 5, 0, 70, 60}, "Decorate", "cloud", clouds);

    // The same height as the islets of the nearby view above, which write -0.6 out; move them
    // together.
    constexpr float Surface = -0.6f;
    const std::vector<std::vector<Placement>> water = {
        {{"reed", -12, Surface, 14},
         {"reed", -10, Surface, 15.5f},
         {"lily", 5, Surface, 18},
         {"water_rock", 15, Surface, 26}},
        {{"islet", 0, Surface, 34},
         {"lily", -14, Surface, 20},
         {"reed", 12, Surface, 14.5f},
         {"water_rock", -5, Surface, 28}},
        {{"water_rock", -15, Surface, 17},
         {"water_rock", -12, Surface, 22},
         {"lily", 8, Surface, 16},
         {"lily", 10, Surface, 19},
         {"reed", 18, Surface, 15}},
        {{"lily", -6, Surface, 24}, {"reed", 4, Surface, 14}, {"reed", 6, Surface, 14.8f}},
    };
    // The left side has positive z, so the right side's arrangements are derived from it by
    // Mirrored and follow any change to `water`.
    std::vector<std::vector<Placement>> waterRight;
    for (const auto& arrangement : water) {
        waterRight.push_back(Mirrored(arrangement));
    }
    SimpleLayer(records, {"LeftWaterDecorate", 8, -20, 40, 50}, "Decorate", "left_water", water);
    SimpleLayer(records, {"RightWaterDecorate", 8, -20, 40, 50}, "Decorate", "right_water", waterRight);
}

// The sets of fixed roles: the chase (`chase`), the unfound cage (at `unfoundCage` from its
// centre), the found cages by rank, the easter egg.
void FixedSets(Records& records, json chase, const Placement& unfoundCage) {
    // The caller builds the chase, since the two courses differ in it. Of `unfoundCage` only X and
    // Z are read; the pool name is the one written on the next line.
    records.Sets.push_back(std::move(chase));
    records.Sets.push_back(CageSet("1000", "characterCageUnfinded", {}, unfoundCage.X, unfoundCage.Z));
    records.Sets.push_back(
        CageSet("2000", "characterCageFinded", {{"rockS", -8, 0, -5}, {"rockS", 8, 0, 5}}));
    records.Sets.push_back(
        CageSet("3000", "characterCageFinded", {{"rockM", -10, 0, -5}, {"crab", 10, 0, 5}}));
    records.Sets.push_back(
        CageSet("4000", "characterCageFinded", {{"bull", -12, 0, -4.5f}, {"rockL", 10, 0, 5}}));
    json eggBank = json::array({Arrangement("20000_bank", "Decorate",
                                            NameTrees({{"easterEggTree", 0, 0, 10},
                                                       {"grass", -10, 0, 8.6f},
                                                       {"grass", 12, 0, -8.6f},
                                                       {"bush", 16, 0, 9.8f},
                                                       {"tree", -16, 0, -9.6f}},
                                                      "20000_bank"))});
    records.Sets.push_back(MixSet("20000", {}, {}, true, std::move(eggBank)));
    // Each of these choices holds just its own set, so drawing it by id gives that very set, with
    // rank and least order 0.
    for (const char* id : {"1000", "2000", "3000", "4000", "20000"}) {
        records.Choice(id, json::array({id}), 0, 0);
    }
}

// The normal sets of a tier, one choice set per least island rank; returns the tier's element.
std::string TierSets(Records& records, Tier tier) {
    // Patterns are sorted by their least island rank: an Easy pattern with MinOrder 2 goes into
    // "mix_easy_2" with rank 1. Only ranks 0 to 3 are visited. Call this once per tier for a
    // Records, or its sets are recorded twice.
    json choices = json::array();
    for (int minOrder = 0; minOrder <= 3; ++minOrder) {
        json keys = json::array();
        for (const Pattern& pattern : NormalPatterns()) {
            if (pattern.Level == tier && pattern.MinOrder == minOrder) {
                records.Sets.push_back(
                    MixSet(pattern.Id, pattern.Hazards, pattern.Items, false, Decorations(pattern.Id)));
                keys.push_back(pattern.Id);
            }
        }
        // A rank without patterns gets no choice, so that a draw cannot land on an empty one.
        if (!keys.empty()) {
            const std::string id = std::string("mix_") + TierName(tier) + "_" + std::to_string(minOrder);
            records.Choice(id, keys, TierRank(tier), minOrder);
            choices.push_back(id);
        }
    }
    const std::string element = std::string("mix_") + TierName(tier);
    records.Element(element, choices);
    return element;
}

// All five tiers are recorded whole before the stages, whose table below refers to their elements
// by name.
void MixObstacleLayer(Records& records) {
    FixedSets(records, ChaseSet(), Placement{"characterCageUnfinded", 20.0f, 0.0f, 0.0f});
    for (const Tier tier : {Tier::Gentle, Tier::Easy, Tier::Medium, Tier::Hard, Tier::Breather}) {
        TierSets(records, tier);
    }

    // The stages: a gentle first minute, then rising mixes with short rests between.
    const int gentle = static_cast<int>(std::ceil(RunDistance(GentleSeconds) / MixGroupStep));
    struct Step {
        const char* Content;
        std::vector<std::pair<std::string, int>> Repeats;
        int Length;
    };
    // Each row is a content, its elements with their repeats, and the stage's length in groups.
    // Length 0 marks the open last stage. A content's first row must carry the repeats; later rows
    // of the same name leave them empty and reuse it.
    const std::vector<Step> steps = {
        {"mix_start", {{"mix_gentle", 3}, {"mix_breather", 1}}, gentle},
        {"mix_warm", {{"mix_gentle", 2}, {"mix_easy", 3}, {"mix_breather", 1}}, 70},
        {"mix_rise", {{"mix_easy", 3}, {"mix_medium", 3}, {"mix_breather", 2}}, 90},
        {"mix_rest", {{"mix_breather", 3}, {"mix_gentle", 1}}, RestGroups},
        {"mix_mid", {{"mix_easy", 2}, {"mix_medium", 5}, {"mix_hard", 1}, {"mix_breather", 2}}, 150},
        {"mix_rest", {}, RestGroups},
        {"mix_high", {{"mix_medium", 4}, {"mix_hard", 4}, {"mix_breather", 2}}, 200},
        {"mix_rest", {}, RestGroups},
        {"mix_top", {{"mix_medium", 3}, {"mix_hard", 7}, {"mix_breather", 2}}, 0},
    };
    json stages = json::array();
    std::vector<std::pair<std::string, int>> turns;
    int endNo = 0;
    // `turns` remembers the turn length of every content recorded so far. A turn of 0 means it is
    // new, so "mix_rest" is recorded once, with 3 + 1 = 4, and its later stages reuse that 4.
    for (const Step& step : steps) {
        int turn = 0;
        for (const auto& [content, length] : turns) {
            if (content == step.Content) {
                turn = length;
            }
        }
        if (turn == 0) {
            turn = records.Content(step.Content, step.Repeats);
            turns.emplace_back(step.Content, turn);
        }
        // Lengths add up to the stage's end: after the gentle stage, 70 and 90 put the next ends
        // 70 and 160 further on.
        endNo += step.Length;
        stages.push_back(Stage(step.Content, turn, step.Length > 0 ? endNo : -1));
    }
    records.Layers.push_back(Layer({"MixObstacle", 6, 60, MixGroupStep, 50}, std::move(stages)));
}

// The tutorial's mix-obstacle layer: its groups one stage each, in order, then gentle
// patterns; its save groups bring the cage near enough to catch the animal.
void TutorialMixLayer(Records& records) {
    // The tutorial's chase is calm: the lesson then is the catch alone.
    FixedSets(records, MixSet("0", {}, {}, false, Decorations("0")),
              Placement{"characterCageUnfinded", TutorialCageOffsetX, 0.0f, TutorialCageZ});
    json stages = json::array();
    // Starting at -1 makes each end the number of the stage's last group, counted from 0: counts
    // of 2 and 3 would give ends 1 and 4.
    int endNo = -1;
    for (const TutorialGroup& group : TutorialGroups()) {
        // GroupSet rather than MixSet: no line of coins is added and nothing is mirrored, so a
        // lesson appears just as it was laid out.
        records.Sets.push_back(
            GroupSet(group.Id, group.Hazards, group.Items, false, Decorations(group.Id), false));
        records.Choice(group.Id, json::array({group.Id}), 0, 0);
        records.Element(group.Id, json::array({group.Id}));
        endNo += group.Count;
        stages.push_back(Stage(group.Id, records.Content(group.Id, {{group.Id, 1}}), endNo));
    }
    // The number after the last lesson must be the cage's group. Changing a lesson's count without
    // TutorialCageGroup stops the build here.
    if (endNo + 1 != TutorialCageGroup) {
        throw std::logic_error("the tutorial's groups do not lead up to its cage");
    }
    // Only the gentle tier is recorded for the tutorial. Its element fills the open last stage,
    // one group per turn.
    const std::string gentle = TierSets(records, Tier::Gentle);
    stages.push_back(Stage("tutorial_gentle", records.Content("tutorial_gentle", {{gentle, 1}}), -1));
    records.Layers.push_back(Layer(
        {"MixObstacle", TutorialShowGroups, TutorialGroupsStartX, TutorialGroupStep, TutorialShowNextOffset},
        std::move(stages)));
}

// The keys are part of the output format, odd spellings included. "MixGroupsRadomGroupList" holds
// the choices here, and the ids of choices inside an element.
json Config(const Records& records) {
    return {{"MixGroupsParametesList", records.Sets},
            {"MixGroupsRadomGroupList", records.Choices},
            {"LevelLayerElementConfigList", records.Elements},
            {"LevelLayerElementGroupConfigList", records.Contents},
            {"LayerCfgsList", records.Layers}};
}

} // namespace

// Adds up the run in steps of a millisecond, because the speed depends on the distance already
// covered. It is StartSpeed up to SpeedUpFrom, halfway to TopSpeed midway to SpeedUpTo, and
// TopSpeed beyond. The sum is kept in double, since thousands of tiny steps would lose precision
// in float. A part of a millisecond is dropped, and zero or negative seconds give 0.
float RunDistance(float seconds) {
    constexpr double Tick = 0.001;
    const auto ticks = static_cast<long>(seconds / Tick);
    double distance = 0.0;
    for (long i = 0; i < ticks; ++i) {
        const double rise = std::clamp((distance - SpeedUpFrom) / (SpeedUpTo - SpeedUpFrom), 0.0, 1.0);
        distance += (StartSpeed + (TopSpeed - StartSpeed) * rise) * Tick;
    }
    return static_cast<float>(distance);
}

json BuildLevelConfig() {
    Records records;
    ScenicLayers(records);
    MixObstacleLayer(records);
    return Config(records);
}

// Uses a Records of its own, so ids such as "0" and "1000" can stand for other sets here than in
// the normal course.
json BuildTutorialLevelConfig() {
    Records records;
    ScenicLayers(records);
    TutorialMixLayer(records);
    return Config(records);
}

} // namespace levels
