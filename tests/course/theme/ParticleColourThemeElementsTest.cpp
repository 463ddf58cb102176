// The particle tints per island: which colour entry each particle system of a copy takes
// (the drop-water effect three an island, the splash two), on every copy, shown or free,
// and on the pool's template, so copies made later match; an island beyond the colour
// list throws before anything changes.
#include "course/theme/ParticleColourThemeElements.h"

#include "ThemeFixture.h"
#include "course/theme/ChildPath.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using themetest::json;
using themetest::Node;
using themetest::Particles;

// Applies an island to a theme element and compares the start colour of each listed particle
// system with the entry expected from the colour list. A TintCase carries the prefab tree, the
// length of the list, the kind of pool, the island and the targets. The parametrised test writes
// the tree, builds the pool, shows one copy, makes the element and calls UpdateTheme, then checks
// both copies and a fresh instance of the template against the same targets. A separate test
// covers islands that the list cannot serve.
struct Target {
    std::string Path;
    // The colour entry expected after the change; -1 for a system left white.
    int Entry;
};

struct TintCase {
    const char* Name;
    ObjectType Type;
    json Tree;
    int Colors;
    // Decides how the pool is built and also where the test finds its copies: ElementList for a
    // growing pool, ElementArray for a fixed one.
    bool Growable;
    int Island;
    std::vector<Target> Targets;
    // GoogleTest finds this by argument lookup and prints the name for a failing case; without it
    // the struct would be dumped as bytes.
    friend void PrintTo(const TintCase& c, std::ostream* os) { *os << c.Name; }
};

class ParticleTint : public themetest::ThemeTest, public ::testing::WithParamInterface<TintCase> {
protected:
    // An empty path means the copy's root. ADD_FAILURE does not end the function, so the early
    // return avoids a null dereference, and its -1 colour matches no expected tint.
    static glm::vec4 StartColor(engine::GameObject& copy, const std::string& path) {
        engine::GameObject* part = childpath::Find(copy, path);
        if (!part || !part->GetComponent<engine::ParticleSystem>()) {
            ADD_FAILURE() << "no particle system at '" << path << "'";
            return glm::vec4(-1.0f);
        }
        return part->GetComponent<engine::ParticleSystem>()->StartColor();
    }

    static void ExpectTints(engine::GameObject& copy, const std::vector<Target>& targets, const char* what) {
        for (const Target& target : targets) {
            const glm::vec4 expected = target.Entry < 0 ? glm::vec4(1.0f) : themetest::Entry(target.Entry);
            EXPECT_EQ(StartColor(copy, target.Path), expected) << what << " at '" << target.Path << "'";
        }
    }
};

TEST_P(ParticleTint, EveryCopyAndTheTemplateTakeTheIslandsEntries) {
    const TintCase& c = GetParam();
    WritePrefab("Prefab/Test/fx", c.Tree);
    ThemeElementConfig config;
    config.Name = c.Name;
    config.Type = c.Type;
    config.Color = themetest::Entries(c.Colors);
    // The bull's group is also given a template per island. All eight entries name the same
    // prefab, so the target paths hold for whichever one is used.
    if (std::string(c.Name) == "bull") {
        for (int t = 0; t < 8; ++t) {
            config.Prefab.push_back("Prefab/Test/fx");
        }
    }
    Pools({Pool(c.Name, c.Type, "Prefab/Test/fx", 2, c.Growable)});
    PrefabPool& pool = PoolOf(c.Type, c.Name);
    // Shows one of the two copies, so that the change meets both a shown and a free one.
    ASSERT_NE(pool.Load(), nullptr);
    const auto element = Make(config);

    element->UpdateTheme(c.Island);

    const auto copies = c.Growable ? pool.ElementList() : pool.ElementArray();
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& copy : copies) {
        ExpectTints(*copy->CacheObj, c.Targets, copy->State ? "shown copy" : "free copy");
    }
    // The pooled copies could be right while the template is stale, so an instance is made from it
    // directly.
    engine::GameObject* fromTemplate = pool.PrefabObject.Instantiate(World(), nullptr);
    ExpectTints(*fromTemplate, c.Targets, "template");
    // The message is evaluated only on failure, so front() is never called on an empty log.
    EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front().Text;
}

const json Dust = Node("fx", {}, {Node("rockDeadEffect", {Particles()})});

// Most kinds take the entry numbered like the island. The drop-water effect takes three: island 2
// starts at 2 * 3 = 6, giving the root 6, drops 7 and ring 8. The splash takes two and skips foam:
// island 2 gives 4 and 5, island 7 gives 14 and 15, the last of its 16. The island is part of the
// test name because splashEffect occurs twice and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ParticleTint,
    ::testing::Values(
        TintCase{"rockDeadEffectL", ObjectType::Effect, Dust, 8, true, 3, {{"rockDeadEffect", 3}}},
        TintCase{"tomb", ObjectType::Decorate, Dust, 8, false, 7, {{"rockDeadEffect", 7}}},
        TintCase{
            "mammoth",
            ObjectType::Obstacle,
            Node("fx", {}, {Node("dimianchongzi", {Particles()}, {Node("rockDeadEffect", {Particles()})})}),
            8,
            false,
            2,
            {{"dimianchongzi/rockDeadEffect", 2}, {"dimianchongzi", -1}}},
        TintCase{"bull",
                 ObjectType::Obstacle,
                 Node("fx", {}, {Node("body", {Particles()}), Node("trailing", {Particles()})}),
                 8,
                 false,
                 5,
                 {{"trailing", 5}, {"body", -1}}},
        TintCase{
            "bigBuffEffect",
            ObjectType::Effect,
            Node("fx", {Particles()},
                 {Node("glow", {Particles()}, {Node("spark", {Particles()}), Node("ring", {Particles()})})}),
            8,
            true,
            4,
            {{"glow", 4}, {"glow/ring", 4}, {"glow/spark", -1}, {"", -1}}},
        TintCase{"characterDropWaterEffect",
                 ObjectType::Effect,
                 Node("fx", {Particles()}, {Node("drops", {Particles()}), Node("ring", {Particles()})}),
                 24,
                 true,
                 2,
                 {{"", 6}, {"drops", 7}, {"ring", 8}}},
        TintCase{
            "splashEffect",
            ObjectType::Effect,
            Node("fx", {},
                 {Node("spray", {Particles()}), Node("foam", {Particles()}), Node("ring", {Particles()})}),
            16,
            true,
            2,
            {{"spray", 4}, {"foam", -1}, {"ring", 5}}},
        TintCase{
            "splashEffect",
            ObjectType::Effect,
            Node("fx", {},
                 {Node("spray", {Particles()}), Node("foam", {Particles()}), Node("ring", {Particles()})}),
            16,
            true,
            7,
            {{"spray", 14}, {"ring", 15}}}),
    [](const auto& info) { return std::string(info.param.Name) + std::to_string(info.param.Island); });

class ParticleTintLimits : public themetest::ThemeTest {};

// Island 7 needs entries 21, 22 and 23, but 23 colours end at entry 22. Two of the three exist, so
// the range has to be checked as a whole before the first write.
TEST_F(ParticleTintLimits, AnIslandBeyondTheListThrowsBeforeAnyChange) {
    WritePrefab("Prefab/Test/fx",
                Node("fx", {Particles()}, {Node("a", {Particles()}), Node("b", {Particles()})}));
    Pools({Pool("characterDropWaterEffect", ObjectType::Effect, "Prefab/Test/fx", 1, true)});
    PrefabPool& pool = PoolOf(ObjectType::Effect, "characterDropWaterEffect");
    ThemeElementConfig config;
    config.Name = "characterDropWaterEffect";
    config.Type = ObjectType::Effect;
    config.Color = themetest::Entries(23);
    const auto element = Make(config);
    const nlohmann::json* before = pool.PrefabObject.Tree;

    EXPECT_THROW(element->UpdateTheme(7), std::out_of_range) << "entry 23 is missing";
    EXPECT_THROW(element->UpdateTheme(-1), std::out_of_range);
    EXPECT_EQ(pool.PrefabObject.Tree, before);
    // The root would take entry 21, which exists, so it would already be tinted here if the throw
    // came partway through.
    EXPECT_EQ(pool.ElementList()[0]->CacheObj->GetComponent<engine::ParticleSystem>()->StartColor(),
              glm::vec4(1.0f));
    // The element still works after the failed calls: island 6 starts at 6 * 3 = 18 and ends at
    // 20, within the list.
    element->UpdateTheme(6);
    EXPECT_EQ(pool.ElementList()[0]->CacheObj->GetComponent<engine::ParticleSystem>()->StartColor(),
              themetest::Entry(18));
}

} // namespace
