// The centre ground's re-skin: the island's texture and rim colour land on the one
// material its copies share, and on no other renderer's, even one of equal colours; a copy
// that a growing pool makes after the change shows the same.
#include "course/theme/ShareThemeElement.h"

#include "ThemeFixture.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "frame/GlobalColorConst.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using themetest::json;
using themetest::Node;

// Re-skins the centre ground through UpdateTheme and checks which materials change. Renderer
// builds the two sides of the comparison: with a material name for the ground, and with the same
// colour but no name for the renderers that must stay untouched. ShareTheme's SetUp writes the
// prefabs and pictures, builds the pools and only then makes the element, which the tests move
// from island to island. GrowingGround repeats the change on a pool with no copies and looks at
// the first one made afterwards.
json Renderer(bool named) {
    json renderer = {{"Type", "MeshRenderer"}, {"Mesh", "Box"}, {"Color", {0.4, 0.4, 0.4, 1}}};
    if (named) {
        renderer["Material"] = "ground_center";
    }
    return renderer;
}

class ShareTheme : public themetest::ThemeTest {
protected:
    void SetUp() override {
        ThemeTest::SetUp();
        WritePrefab("Prefab/Test/ground", Node("ground_center", {Renderer(true)}));
        WritePrefab("Prefab/Test/bank", Node("bank", {}, {Node("strip", {Renderer(false)})}));
        // Only islands 2 and 3 get a picture, although the config lists eight paths; the
        // missing-texture test uses island 5 for that reason.
        for (const int island : {2, 3}) {
            const auto file =
                Engine().GetResources().Root() / ("Texture/Ground/ground_" + std::to_string(island) + ".png");
            std::filesystem::create_directories(file.parent_path());
            engine::Texture(2, 2).SavePng(file);
        }
        Pools({Pool("ground_center", ObjectType::Landforms, "Prefab/Test/ground", 2),
               Pool("bank", ObjectType::Landforms, "Prefab/Test/bank", 1)});
        // This renderer belongs to no pool, so together with the bank it covers both pooled and
        // unpooled bystanders.
        m_loose = Test().InstantiateTree(Node("loose", {Renderer(false)}));
        ThemeElementConfig config;
        config.Name = "ground_center";
        config.Type = ObjectType::Landforms;
        for (int t = 0; t < 8; ++t) {
            config.TextureList.push_back("Texture/Ground/ground_" + std::to_string(t));
        }
        m_element = Make(config);
    }

    // Looks the copy up anew on each call. The index is not checked and must be 0 or 1, as the
    // pool holds two copies.
    static engine::MeshRenderer& Ground(int index) {
        return *PoolOf(ObjectType::Landforms, "ground_center")
                    .ElementArray()[static_cast<std::size_t>(index)]
                    ->CacheObj->GetComponent<engine::MeshRenderer>();
    }
    // The bank's renderer sits on its child "strip", not on the root, hence the search through the
    // children.
    static engine::MeshRenderer& Bank() {
        return *PoolOf(ObjectType::Landforms, "bank")
                    .ElementArray()[0]
                    ->CacheObj->GetComponentInChildren<engine::MeshRenderer>(true);
    }

    engine::GameObject* m_loose = nullptr;
    std::unique_ptr<ThemeElement> m_element;
};

TEST_F(ShareTheme, TheGroundsOneMaterialTakesTheTextureAndRimColour) {
    // Shows one of the two ground copies; without it the sharing check would compare two free
    // ones.
    PoolOf(ObjectType::Landforms, "ground_center").Load();

    m_element->UpdateTheme(3);

    const auto& material = Ground(0).SharedMaterial();
    EXPECT_EQ(Ground(1).SharedMaterial(), material) << "free and shown copies share it";
    // Both pictures are written from the same kind of 2 by 2 texture, so the loaded object, not
    // its look, tells the islands apart.
    EXPECT_EQ(material->MainTexture(), engine::Resources::Get().LoadTexture("Texture/Ground/ground_3"));
    EXPECT_EQ(material->RimColor(), GlobalColorConst::ThemeRimColor[3]);
    for (const engine::MeshRenderer* other : {&Bank(), m_loose->GetComponent<engine::MeshRenderer>()}) {
        EXPECT_NE(other->SharedMaterial(), material);
        EXPECT_EQ(other->SharedMaterial()->MainTexture(), nullptr);
        EXPECT_EQ(other->SharedMaterial()->RimColor(), glm::vec4(0.0f));
    }
    EXPECT_TRUE(engine::Log::Lines().empty());

    // A second change has to replace the first on the material already in use, so the check goes
    // through the same variable.
    m_element->UpdateTheme(2);
    EXPECT_EQ(material->MainTexture(), engine::Resources::Get().LoadTexture("Texture/Ground/ground_2"));
    EXPECT_EQ(material->RimColor(), GlobalColorConst::ThemeRimColor[2]);
}

TEST_F(ShareTheme, AMissingTextureIsLoggedAndTheLastOneStays) {
    m_element->UpdateTheme(3);
    // Emptied so that the single line counted below can come only from the change to island 5.
    engine::Log::Clear();

    m_element->UpdateTheme(5);

    const auto& material = Ground(0).SharedMaterial();
    EXPECT_EQ(material->MainTexture(), engine::Resources::Get().LoadTexture("Texture/Ground/ground_3"));
    // The rim colour moves on to island 5 while the texture stays at 3: a missing picture does not
    // hold back the colour.
    EXPECT_EQ(material->RimColor(), GlobalColorConst::ThemeRimColor[5]);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0].Text, "picture 'Texture/Ground/ground_5.png' is missing");
}

class GrowingGround : public themetest::ThemeTest {};

TEST_F(GrowingGround, ACopyMadeAfterTheChangeShowsTheNewIsland) {
    WritePrefab("Prefab/Test/ground", Node("ground_center", {Renderer(true)}));
    const auto file = Engine().GetResources().Root() / "Texture/Ground/ground_3.png";
    std::filesystem::create_directories(file.parent_path());
    engine::Texture(2, 2).SavePng(file);
    // A growing pool that holds no copy yet when the island changes.
    Pools({Pool("ground_center", ObjectType::Landforms, "Prefab/Test/ground", 0, true)});
    ThemeElementConfig config;
    config.Name = "ground_center";
    config.Type = ObjectType::Landforms;
    for (int t = 0; t < 8; ++t) {
        config.TextureList.push_back("Texture/Ground/ground_" + std::to_string(t));
    }
    // The element is a temporary and is gone after this statement, so the copy made next cannot
    // depend on it being alive.
    Make(config)->UpdateTheme(3);

    // The pool starts with no copies, so this Load has to build one.
    PrefabElement* grown = PoolOf(ObjectType::Landforms, "ground_center").Load();
    ASSERT_NE(grown, nullptr);
    const auto& material = grown->CacheObj->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(material->MainTexture(), engine::Resources::Get().LoadTexture("Texture/Ground/ground_3"));
    EXPECT_EQ(material->RimColor(), GlobalColorConst::ThemeRimColor[3]);
    EXPECT_TRUE(engine::Log::Lines().empty());
}

} // namespace
