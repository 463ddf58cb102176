// The shipped theme configuration against the shipped content: it loads with a group for
// every re-skinned pool, every template, rock and texture it names exists, the ground names
// a material of its own, every weather variant carries a scene look, and the particle
// systems the tints address are where the kinds look for them.
#include "course/theme/ChildPath.h"
#include "course/theme/ParticleColourThemeElements.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "frame/GlobalStringConst.h"
#include "frame/Util.h"
#include "frame/config/GameGlobalConfig.h"
#include "support/BareGame.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The array under `key` of an object node, or an empty one.
const json& ListOf(const json& node, const char* key) {
    // Static because a reference to it is returned; a local array would be gone by the time the
    // caller loops over it.
    static const json none = json::array();
    const auto it = node.find(key);
    // A missing key and a value that is not an array both give the empty list, so callers can loop
    // over a leaf node without checking first.
    return it != node.end() && it->is_array() ? *it : none;
}

// Helpers for reading the shipped configuration and for searching prefab trees. Groups are taken
// from the live configuration, so a test that wants to change a list has to copy it first.
class ThemeContent : public ::testing::Test {
protected:
    static const std::vector<ThemeElementConfig>& Groups() {
        return GameGlobalConfig::Instance()->GlobalThemeConfig.ChangeObjectList;
    }
    // Returns the first group of that name, as a reference into the configuration's own list. An
    // unknown name throws, which fails the running test with the name in the message instead of
    // handing back something unusable.
    static const ThemeElementConfig& Group(const std::string& name) {
        for (const ThemeElementConfig& group : Groups()) {
            if (group.Name == name) {
                return group;
            }
        }
        throw std::out_of_range("no group " + name);
    }
    static std::string BasePath(const ThemeElementConfig& group) {
        return "Prefab/" + std::string(GlobalStringConst::GetString(group.Type)) + "/" + group.Name;
    }
    // Looks at the node's own components only, not at its children. A component without a "Type"
    // reads as an empty string and so matches no real type name.
    static bool HasComponent(const json& node, const std::string& type) {
        for (const json& component : ListOf(node, "Components")) {
            if (component.value("Type", "") == type) {
                return true;
            }
        }
        return false;
    }
    // Searches depth first, the node itself before its children, and stops at the first match.
    static bool AnyHas(const json& node, const std::string& type) {
        if (HasComponent(node, type)) {
            return true;
        }
        for (const json& child : ListOf(node, "Children")) {
            if (AnyHas(child, type)) {
                return true;
            }
        }
        return false;
    }

    // Googletest makes a new fixture object for each test and constructs its members before SetUp,
    // so the game is already there when a derived SetUp asks for resources.
    BareGame m_game;
};

TEST_F(ThemeContent, TheShippedConfigurationHasAGroupForEveryReskinnedPool) {
    // The whole map is compared below, so a group missing here, a group missing from the
    // configuration and a group of the wrong type all fail. A new shipped group needs a row here
    // and a higher count in the template test.
    const std::map<std::string, ObjectType> expected = {{"ground_center", ObjectType::Landforms},
                                                        {"ground_left", ObjectType::Landforms},
                                                        {"ground_right", ObjectType::Landforms},
                                                        {"water_below", ObjectType::Landforms},
                                                        {"water_above", ObjectType::Landforms},
                                                        {"tree_0", ObjectType::Decorate},
                                                        {"tree_1", ObjectType::Decorate},
                                                        {"tree_2", ObjectType::Decorate},
                                                        {"tree_3", ObjectType::Decorate},
                                                        {"chomper", ObjectType::Obstacle},
                                                        {"volcano", ObjectType::Obstacle},
                                                        {"bullet", ObjectType::Obstacle},
                                                        {"specialItem", ObjectType::Item},
                                                        {"bulletHitEffect", ObjectType::Effect},
                                                        {"magma", ObjectType::Obstacle},
                                                        {"egg", ObjectType::Item},
                                                        {"weather", ObjectType::Decorate},
                                                        {"rockDeadEffectX", ObjectType::Effect},
                                                        {"rockDeadEffectL", ObjectType::Effect},
                                                        {"rockDeadEffectM", ObjectType::Effect},
                                                        {"rockDeadEffectS", ObjectType::Effect},
                                                        {"mammoth", ObjectType::Obstacle},
                                                        {"bull", ObjectType::Obstacle},
                                                        {"tomb", ObjectType::Decorate},
                                                        {"bigBuffEffect", ObjectType::Effect},
                                                        {"rock_obstacle", ObjectType::Obstacle},
                                                        {"characterDropWaterEffect", ObjectType::Effect},
                                                        {"splashEffect", ObjectType::Effect}};
    std::map<std::string, ObjectType> shipped;
    for (const ThemeElementConfig& group : Groups()) {
        // The map keeps only the first of two equal names, so a duplicate group would go unnoticed
        // in the comparison below; the failed insertion is what reveals it.
        EXPECT_TRUE(shipped.emplace(group.Name, group.Type).second) << "two groups named " << group.Name;
    }
    EXPECT_EQ(shipped, expected);
    // Vectors compare in order, so the four rock names must stand in exactly this sequence.
    EXPECT_EQ(Group("rock_obstacle").NameList,
              (std::vector<std::string>{"rockS", "rockM", "rockL", "rockX"}));
    for (const auto& material : Group("water_above").MaterialList) {
        EXPECT_TRUE(material->IsTransparent()) << "the surface lets the deep water show through";
    }
}

// These need the generated course templates; a tree built without them skips.
class ThemeTemplates : public ThemeContent {
protected:
    // A skip in SetUp keeps the test body from running. The one template ground_left_0 is taken as
    // the sign that the whole generated set is present.
    void SetUp() override {
        if (!engine::Resources::Get().Exists("Prefab/Landforms/ground_left_0")) {
            GTEST_SKIP() << "the course templates are not generated in this tree yet";
        }
    }
};

TEST_F(ThemeTemplates, EveryNamedTemplateRockAndTextureExists) {
    engine::Resources& resources = engine::Resources::Get();
    // Matches the 28 rows of the expected map above, and stops the test before a shortened or
    // empty list could pass the loops unchecked.
    ASSERT_EQ(Groups().size(), 28u);
    for (const ThemeElementConfig& group : Groups()) {
        for (const std::string& path : group.Prefab) {
            EXPECT_TRUE(resources.Exists(path)) << group.Name << ": " << path;
        }
        for (const std::string& path : group.TextureList) {
            EXPECT_FALSE(resources.FileOf(path, ".png").empty()) << group.Name << ": " << path;
        }
        for (const std::string& rock : group.NameList) {
            // Each rock name is resolved once per island, 0 to 7, so the four names of
            // rock_obstacle alone make 4 × 8 = 32 paths.
            for (int island = 0; island < 8; ++island) {
                EXPECT_TRUE(resources.Exists(Util::GetRockPath(rock, static_cast<ThemeType>(island))))
                    << rock << " on island " << island;
            }
        }
        // Every other group must also have a template under its plain name, besides the variants
        // in its Prefab list. The rock_obstacle group is exempt, and its rocks are covered by the
        // loop above.
        if (group.Name != "rock_obstacle") {
            EXPECT_TRUE(resources.Exists(BasePath(group))) << group.Name;
        }
    }
    for (const std::string& path : Group("weather").Prefab) {
        // The look may sit on any node of the variant, so the whole tree is searched and not just
        // the root.
        EXPECT_TRUE(AnyHas(resources.LoadJson(path), "SceneLook")) << path;
    }
}

TEST_F(ThemeTemplates, TheGroundsRendererNamesAMaterialOfItsOwn) {
    const json& ground = engine::Resources::Get().LoadJson(BasePath(Group("ground_center")));
    // Holds pointers into the tree of `ground`, which therefore has to stay alive and unchanged
    // until the last check.
    std::vector<const json*> renderers;
    // A std::function because the lambda calls itself by name, which a variable declared with auto
    // cannot do inside its own initializer.
    const std::function<void(const json&)> collect = [&](const json& node) {
        for (const json& component : ListOf(node, "Components")) {
            if (component.value("Type", "") == "MeshRenderer") {
                renderers.push_back(&component);
            }
        }
        for (const json& child : ListOf(node, "Children")) {
            collect(child);
        }
    };
    collect(ground);
    // Asserted, not just expected, because the next line indexes the first entry. A second
    // renderer anywhere in the tree fails here too.
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_NE(renderers[0]->value("Material", ""), "") << "a shared material of colours alone is anyone's";
}

TEST_F(ThemeTemplates, TheTintedParticleSystemsAreWhereTheKindsLook) {
    // The spans only refer to the kinds' own target lists, so the paths checked are the very ones
    // the kinds use. The four rock effects and the tomb share one list.
    const std::map<std::string, std::span<const ParticleTarget>> targets = {
        {"rockDeadEffectX", particletargets::RockDead},
        {"rockDeadEffectL", particletargets::RockDead},
        {"rockDeadEffectM", particletargets::RockDead},
        {"rockDeadEffectS", particletargets::RockDead},
        {"tomb", particletargets::RockDead},
        {"mammoth", particletargets::Mammoth},
        {"bull", particletargets::Bull},
        {"bigBuffEffect", particletargets::BigBuff},
        {"characterDropWaterEffect", particletargets::DropWater},
        {"splashEffect", particletargets::Splash}};
    for (const auto& [name, kindTargets] : targets) {
        // A copy, so that adding the plain template below does not alter the shared configuration.
        // With eight variants, for example, nine trees would be checked.
        std::vector<std::string> templates = Group(name).Prefab;
        templates.push_back(BasePath(Group(name)));
        for (const std::string& path : templates) {
            json tree = engine::Resources::Get().LoadJson(path);
            for (const ParticleTarget& target : kindTargets) {
                // Points into `tree`, so it is good for this pass of the loop only.
                const json* node = childpath::Find(tree, target.Path);
                // A path that leads nowhere gives null; testing that first turns it into a failed
                // expectation naming the template and path, not a crash.
                EXPECT_TRUE(node && HasComponent(*node, "ParticleSystem"))
                    << path << " at '" << target.Path << "'";
            }
        }
    }
}

} // namespace
