// The water's re-skin: every renderer of every copy of its pool, shown or free, shows the
// island's material of the configuration, and so do the copies the pool makes after the
// change as it grows; renderers of other pools keep theirs.
#include "course/theme/WaterThemeElement.h"

#include "ThemeFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using themetest::json;
using themetest::Node;

class WaterTheme : public themetest::ThemeTest {};

TEST_F(WaterTheme, EveryRendererOfEveryCopyShowsTheIslandsMaterial) {
    // The renderers sit on two children and none on the root, so a re-skin that looked only at a
    // copy's root object would miss both.
    const json renderer = {{"Type", "MeshRenderer"}, {"Mesh", "Plane"}, {"Color", {0.2, 0.4, 0.8, 1}}};
    WritePrefab("Prefab/Test/water",
                Node("water_above", {}, {Node("left", {renderer}), Node("right", {renderer})}));
    WritePrefab("Prefab/Test/bank", Node("bank", {renderer}));
    // The bank shares the water's type but has a pool of its own, which makes it the control: it
    // must come through every change untouched.
    Pools({Pool("water_above", ObjectType::Landforms, "Prefab/Test/water", 2),
           Pool("bank", ObjectType::Landforms, "Prefab/Test/bank", 1)});
    // Takes one of the two copies, leaving the other free, so both states are covered by the loop
    // below.
    PoolOf(ObjectType::Landforms, "water_above").Load();
    ThemeElementConfig config;
    config.Name = "water_above";
    config.Type = ObjectType::Landforms;
    for (int t = 0; t < 8; ++t) {
        // The position in the list is the island number, and every entry has its own colour;
        // island 6 gets (0.1875, 0.5, 0.8125, 1).
        config.MaterialList.push_back(std::make_shared<engine::Material>(themetest::Entry(t)));
    }
    const auto element = Make(config);
    engine::MeshRenderer* bank = PoolOf(ObjectType::Landforms, "bank")
                                     .ElementArray()[0]
                                     ->CacheObj->GetComponent<engine::MeshRenderer>();
    const std::shared_ptr<engine::Material> bankMaterial = bank->SharedMaterial();

    // The second change has to replace the first one's material, so an element that works only
    // once fails on island 1.
    for (const int island : {6, 1}) {
        element->UpdateTheme(island);
        for (const auto& copy : PoolOf(ObjectType::Landforms, "water_above").ElementArray()) {
            std::vector<engine::MeshRenderer*> renderers;
            copy->CacheObj->GetComponentsInChildren(renderers, true);
            // Without this count a search that found nothing would let the inner loop pass without
            // checking anything.
            ASSERT_EQ(renderers.size(), 2u);
            for (const engine::MeshRenderer* shown : renderers) {
                // Compares the pointers, so the copies must show the configured material itself
                // and not one that merely looks the same.
                EXPECT_EQ(shown->SharedMaterial(), config.MaterialList[static_cast<std::size_t>(island)])
                    << "island " << island << " copy " << copy->Id;
            }
        }
        EXPECT_EQ(bank->SharedMaterial(), bankMaterial);
        // The pointer check alone would miss a change that recoloured the material in place, so
        // the colour is compared as well.
        EXPECT_EQ(bankMaterial->Color(), glm::vec4(0.2f, 0.4f, 0.8f, 1.0f));
    }
}

TEST_F(WaterTheme, ACopyMadeAfterTheChangeShowsTheNewIslandsWater) {
    const json renderer = {{"Type", "MeshRenderer"}, {"Mesh", "Plane"}, {"Color", {0.2, 0.4, 0.8, 1}}};
    WritePrefab("Prefab/Test/water",
                Node("water_above", {}, {Node("left", {renderer}), Node("right", {renderer})}));
    // Starts with a single copy and may grow, so the second Load below can only be met by making a
    // new one.
    Pools({Pool("water_above", ObjectType::Landforms, "Prefab/Test/water", 1, true)});
    ThemeElementConfig config;
    config.Name = "water_above";
    config.Type = ObjectType::Landforms;
    for (int t = 0; t < 8; ++t) {
        auto material = std::make_shared<engine::Material>(themetest::Entry(t));
        // The rim colour varies by island too, so a copy that took over only the main colour would
        // fail; island 4 has a red part of 0.4.
        material->SetColor("_RimColor", glm::vec4(0.1f * static_cast<float>(t), 0.5f, 0.5f, 0.3f));
        config.MaterialList.push_back(std::move(material));
    }
    const auto element = Make(config);
    element->UpdateTheme(4);

    PrefabPool& pool = PoolOf(ObjectType::Landforms, "water_above");
    // Uses up the only copy. The theme was changed before this, so the copy made by the next Load
    // never saw UpdateTheme itself.
    pool.Load();
    PrefabElement* grown = pool.Load();
    ASSERT_NE(grown, nullptr);
    ASSERT_EQ(pool.ElementList().size(), 2u) << "the pool grew";
    std::vector<engine::MeshRenderer*> renderers;
    grown->CacheObj->GetComponentsInChildren(renderers, true);
    ASSERT_EQ(renderers.size(), 2u);
    const engine::Material& water = *config.MaterialList[4];
    for (const engine::MeshRenderer* shown : renderers) {
        // Compared by value, unlike in the test above: the grown copy may hold a different
        // material object as long as its colours match.
        EXPECT_EQ(shown->SharedMaterial()->Color(), water.Color());
        EXPECT_EQ(shown->SharedMaterial()->RimColor(), water.RimColor());
        EXPECT_EQ(shown->SharedMaterial()->TintColor(), water.TintColor());
    }
}

} // namespace
