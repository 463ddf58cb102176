// Template swaps per island: the banks, the trees and the rocks keep their shown copies
// where they stand, rebuilt from the island's template; the chomper, the other swapped
// kinds, the weather and the bull send theirs back to the pool. Every copy, shown or free,
// is rebuilt, and the pool's template becomes the island's.
#include "ThemeFixture.h"
#include "frame/GlobalStringConst.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using themetest::Node;

// Swaps the templates of whole pools by island and checks what becomes of their copies. Each
// SwapCase names a group, its pools and whether shown copies stay out. The parametrised test
// writes a starting template and eight island templates per pool, shows two of three copies, makes
// the element and calls UpdateTheme. Child names then tell which template each copy was built
// from. The remaining tests cover missing templates, an island past the list and a group without a
// pool.
struct SwapCase {
    const char* Name;
    ObjectType Type;
    bool KeepsShown;
    // The pools of the group (the group's own name but for the rocks).
    std::vector<std::string> Pools;
    friend void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.Name; }
};

constexpr int Island = 4;

// Rocks are set up differently: their config lists pool names in NameList, while the other groups
// list one template path per island in Prefab.
bool IsRock(const SwapCase& c) {
    return std::string(c.Name) == "rock_obstacle";
}

// Where the island's template of `pool` lies.
std::string IslandPath(const SwapCase& c, const std::string& pool, int island) {
    // The pool name is appended to the RockPath entry with no separator added. For other groups,
    // pool tree_2 on island 4 gives "Prefab/Test/tree_2_4".
    if (IsRock(c)) {
        return std::string(GlobalStringConst::RockPath[static_cast<std::size_t>(island)]) + pool;
    }
    return "Prefab/Test/" + pool + "_" + std::to_string(island);
}

class TemplateSwap : public themetest::ThemeTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(TemplateSwap, RebuildsEveryCopyAndKeepsOrReturnsTheShownOnes) {
    const SwapCase& c = GetParam();
    ThemeElementConfig config;
    config.Name = c.Name;
    config.Type = c.Type;
    std::vector<PrefabPoolParameter> parameters;
    for (const std::string& pool : c.Pools) {
        // The child "base" marks the starting template, while the island templates carry "island0"
        // to "island7" instead, so a copy that was not rebuilt gives itself away.
        WritePrefab("Prefab/Test/" + pool, Node(pool, {}, {Node("base")}));
        for (int t = 0; t < 8; ++t) {
            WritePrefab(IslandPath(c, pool, t), Node(pool, {}, {Node("island" + std::to_string(t))}));
            if (!IsRock(c)) {
                // Pushed in island order, because the island is the index into this list.
                config.Prefab.push_back(IslandPath(c, pool, t));
            }
        }
        parameters.push_back(Pool(pool, c.Type, "Prefab/Test/" + pool, 3));
    }
    if (IsRock(c)) {
        config.NameList = c.Pools;
    }
    Pools(parameters);
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    for (const std::string& pool : c.Pools) {
        // Two of the three copies are shown at different places and one stays free, so the count
        // afterwards is 2 if they are kept and 0 if they are returned.
        ASSERT_NE(PoolOf(c.Type, pool).Load(glm::vec3(10.0f, 0.0f, 2.0f), upright), nullptr);
        ASSERT_NE(PoolOf(c.Type, pool).Load(glm::vec3(20.0f, 0.0f, -2.0f), upright), nullptr);
    }
    const auto element = Make(config);

    element->UpdateTheme(Island);

    const std::string marker = "island" + std::to_string(Island);
    for (const std::string& pool : c.Pools) {
        PrefabPool& swapped = PoolOf(c.Type, pool);
        EXPECT_EQ(swapped.PrefabObject.Path, IslandPath(c, pool, Island));
        EXPECT_EQ(swapped.ActivityNumber(), c.KeepsShown ? 2 : 0) << pool;
        for (const auto& copy : swapped.ElementArray()) {
            EXPECT_NE(copy->CacheObj->FindChild(marker), nullptr) << pool << " copy " << copy->Id;
            EXPECT_EQ(copy->CacheObj->FindChild("base"), nullptr) << pool << " copy " << copy->Id;
            // Rebuilding must not change visibility on its own: the object is active exactly when
            // its copy counts as shown.
            EXPECT_EQ(copy->CacheObj->ActiveSelf(), copy->State);
        }
        if (c.KeepsShown) {
            // Relies on the pool handing out its copies in array order: the first Load took copy 0
            // and the second copy 1.
            EXPECT_EQ(swapped.ElementArray()[0]->CacheTransform->Position(), glm::vec3(10.0f, 0.0f, 2.0f));
            EXPECT_EQ(swapped.ElementArray()[1]->CacheTransform->Position(), glm::vec3(20.0f, 0.0f, -2.0f));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TemplateSwap,
    ::testing::Values(SwapCase{"ground_left", ObjectType::Landforms, true, {"ground_left"}},
                      SwapCase{"ground_right", ObjectType::Landforms, true, {"ground_right"}},
                      SwapCase{"tree_2", ObjectType::Decorate, true, {"tree_2"}},
                      SwapCase{"rock_obstacle", ObjectType::Obstacle, true, {"rockS", "rockX"}},
                      SwapCase{"chomper", ObjectType::Obstacle, false, {"chomper"}},
                      SwapCase{"magma", ObjectType::Obstacle, false, {"magma"}},
                      SwapCase{"specialItem", ObjectType::Item, false, {"specialItem"}},
                      SwapCase{"bulletHitEffect", ObjectType::Effect, false, {"bulletHitEffect"}},
                      SwapCase{"weather", ObjectType::Decorate, false, {"weather"}}),
    [](const auto& info) { return std::string(info.param.Name); });

class TemplateSwapGaps : public themetest::ThemeTest {};

TEST_F(TemplateSwapGaps, AMissingTemplateIsLoggedOnceAndLeavesThePoolAsItIs) {
    WritePrefab("Prefab/Test/tree_0", Node("tree_0", {}, {Node("base")}));
    // Island 1 alone gets a template, so seven of the eight paths listed below lead nowhere.
    WritePrefab("Prefab/Test/tree_0_1", Node("tree_0", {}, {Node("island1")}));
    Pools({Pool("tree_0", ObjectType::Decorate, "Prefab/Test/tree_0", 1)});
    ThemeElementConfig config;
    config.Name = "tree_0";
    config.Type = ObjectType::Decorate;
    for (int t = 0; t < 8; ++t) {
        config.Prefab.push_back("Prefab/Test/tree_0_" + std::to_string(t));
    }
    const auto element = Make(config);
    // The gaps are reported when the element is made. UpdateTheme(0) then adds no line, which the
    // empty log further down confirms.
    EXPECT_EQ(engine::Log::Lines().size(), 7u) << "one line per missing island template";
    engine::Log::Clear();

    element->UpdateTheme(0);
    EXPECT_EQ(PoolOf(ObjectType::Decorate, "tree_0").PrefabObject.Path, "Prefab/Test/tree_0");
    // An earlier change that found no template does not block this one.
    element->UpdateTheme(1);
    EXPECT_EQ(PoolOf(ObjectType::Decorate, "tree_0").PrefabObject.Path, "Prefab/Test/tree_0_1");
    EXPECT_TRUE(engine::Log::Lines().empty());
    // Index 8 is past the eight entries and throws, unlike a listed island whose template is
    // missing, which leaves the pool alone.
    EXPECT_THROW(element->UpdateTheme(8), std::out_of_range);
}

TEST_F(TemplateSwapGaps, AGroupWhosePoolTheSceneLacksIsLoggedAndIdle) {
    Pools({});
    ThemeElementConfig config;
    config.Name = "chomper";
    config.Type = ObjectType::Obstacle;
    // Making the element without its pool logs a line and still returns, rather than throwing.
    const auto element = Make(config);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0].Text, "theme element 'chomper': no pool 'chomper' of type Obstacle");
}

} // namespace
