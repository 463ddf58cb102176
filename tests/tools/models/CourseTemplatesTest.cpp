// The course templates the model writer makes: each builds in a world, carries its tag
// and the child layout its kind needs (one table), the island variants exist for the
// themed kinds and differ by island, every rock folder holds all four rocks, and the
// files in the generated root are the builders' current output.
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "frame/GlobalStringConst.h"
#include "models/Course.h"
#include "run/RunLayers.h"
#include "support/BareGame.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// What one object of the tree must hold. The path walks children from the root by index
// ("1/0") or by name ("dimianchongzi/rockDeadEffect"); "" is the root.
struct Need {
    std::string Path;
    std::string Component; // a registered type name, or "" for the object alone
    std::string Tag = {};  // when set, the object's tag
    // Any leaves the collider unchecked; the other two demand that the component is a collider and
    // that its trigger flag matches.
    enum { Any, Trigger, Solid } Collider = Any;
};

// One row of the table: the template's folder and id, the tag its root must carry and the objects
// it must hold. Themed says that a variant for each island exists beside the plain template, and
// the same needs apply to all of them.
struct Kind {
    std::string Folder;
    std::string Id;
    std::string Tag;
    bool Themed;
    std::vector<Need> Needs;
};

// The enumerators live in the scope of Need; these short names keep the rows of the table
// readable.
constexpr auto Trigger = Need::Trigger;
constexpr auto Solid = Need::Solid;

// Builds the table the tests share: first the kinds with a layout of their own, then in loops
// those that differ only by id, tag or size letter. The first test builds each row, and the test
// for unknown templates takes the paths it accepts from here, so a new template needs a row before
// it may be written.
std::vector<Kind> Kinds() {
    // Several needs may name the same path when one object must hold several components, as the
    // crab's child 1 holds a body, a trigger sphere and its tag-free checks. A need with no tag
    // leaves the tag unchecked and does not ask for an untagged object.
    std::vector<Kind> kinds = {
        {"Landforms",
         "ground_center",
         "Ground",
         false,
         {{"", "MeshRenderer"}, {"", "BoxCollider", "", Solid}}},
        {"Landforms",
         "ground_left",
         "GroundEdge",
         true,
         {{"", "BoxCollider", "", Solid}, {"0", "MeshRenderer"}}},
        {"Landforms",
         "ground_right",
         "GroundEdge",
         true,
         {{"", "BoxCollider", "", Solid}, {"0", "MeshRenderer"}}},
        {"Landforms", "water_below", "WaterBelow", false, {{"0", "MeshRenderer"}}},
        {"Landforms",
         "water_above",
         "Water",
         false,
         {{"0", "MeshRenderer"},
          {"1", "BoxCollider", "WaterEdge", Trigger},
          {"2", "BoxCollider", "WaterEdge", Trigger}}},
        {"Decorate", "grass_1", "Untagged", false, {{"0", "MeshRenderer"}}},
        {"Decorate", "grass_2", "Untagged", false, {{"0", "MeshRenderer"}}},
        {"Decorate", "weather", "Untagged", true, {{"0", "ParticleSystem"}}},
        {"Decorate",
         "tomb",
         "Tomb",
         false,
         {{"", "Animator"}, {"tomb", "MeshRenderer"}, {"rockDeadEffect", "ParticleSystem"}}},
        {"Decorate", "decorateUfo", "DecorateUfo", false, {{"0", "Animator"}}},
        {"Decorate",
         "easterEggTree",
         "EasterEggTree",
         false,
         {{"", "Rigidbody"}, {"0", "BoxCollider", "", Solid}, {"1", "BoxCollider", "", Solid}}},
        {"Obstacle",
         "bull",
         "Bull",
         true,
         {{"0", "Animator"},
          {"0", "SphereCollider", "", Trigger},
          {"0/0", "Animator"},
          {"trailing", "ParticleSystem"}}},
        {"Obstacle",
         "crab",
         "Crab",
         false,
         {{"", "Animator"},
          {"0", "BoxCollider", "NearTrigger", Trigger},
          {"1", "Rigidbody"},
          {"1", "SphereCollider", "", Trigger},
          {"1/0", "Animator"}}},
        {"Obstacle",
         "chomper",
         "Chomper",
         true,
         {{"", "Animator"},
          {"0", "BoxCollider", "NearTrigger", Trigger},
          {"1", "SphereCollider", "", Trigger}}},
        {"Obstacle",
         "mammoth",
         "Mammoth",
         false,
         {{"", "Animator"},
          {"0", "BoxCollider", "NearTrigger", Trigger},
          {"1", "BoxCollider", "Mammoth", Trigger},
          {"1", "MammothCollider"},
          {"dimianchongzi/rockDeadEffect", "ParticleSystem"}}},
        {"Obstacle",
         "skeletons",
         "Skeletons",
         false,
         {{"body/0", "MeshRenderer"},
          {"body/0/0", "SphereCollider", "SkeletonsBody", Trigger},
          {"body/0/0", "SkeletonCollider"},
          {"1", "Animator"},
          {"1/0", "BoxCollider", "NearTrigger", Trigger}}},
        {"Obstacle", "volcano", "Volcano", true, {{"0", "MeshRenderer"}}},
        {"Obstacle",
         "waterHole",
         "WaterHole",
         false,
         {{"water", "BoxCollider", "WaterHole", Trigger}, {"water/pool", "MeshRenderer"}}},
        {"Obstacle",
         "bullet",
         "Bullet",
         true,
         {{"0", "Animator"}, {"0", "SphereCollider", "", Trigger}, {"0", "BulletCollider"}}},
        {"Item", "coin", "Untagged", false, {{"", "SphereCollider", "", Trigger}, {"0", "MeshRenderer"}}},
        {"Item",
         "item",
         "Item",
         false,
         {{"", "BoxCollider", "", Trigger},
          {"GoldBox", ""},
          {"BigBox", ""},
          {"2", "Animator"},
          {"Ufo", "Animator"}}},
        {"Item", "boxItem", "BoxItem", false, {{"", "BoxCollider", "", Trigger}, {"0", ""}, {"Egg", ""}}},
        {"Item",
         "specialItem",
         "SpecialItem",
         true,
         {{"Bullet", "Animator"},
          {"0", "SphereCollider", "", Trigger},
          {"Bomb", "Animator", "SpecialItemBomb"},
          {"1", "SphereCollider", "", Trigger}}},
        {"Item", "meat", "Meat", false, {{"0", "SphereCollider", "", Trigger}}},
        {"Item", "egg", "Untagged", true, {{"", "SphereCollider", "", Trigger}}},
        {"Item", "characterCageFinded", "CharacterCageFinded", false, {{"cage", "BoxCollider", "", Trigger}}},
        {"Item",
         "characterCageUnfinded",
         "CharacterCageUnfinded",
         false,
         {{"cage", "BoxCollider", "", Trigger}}},
        {"Effect",
         "characterDropWaterEffect",
         "Effect",
         false,
         {{"", "ParticleSystem"}, {"0", "ParticleSystem"}, {"1", "ParticleSystem"}}},
        {"Effect", "splashEffect", "Effect", false, {{"0", "ParticleSystem"}, {"2", "ParticleSystem"}}},
        {"Effect", "bigBuffEffect", "Effect", false, {{"0", "ParticleSystem"}, {"0/1", "ParticleSystem"}}},
        {"Effect", "bulletHitEffect", "Effect", true, {{"", "ParticleSystem"}}},
    };
    for (int i = 0; i < 4; ++i) {
        kinds.push_back(
            {"Decorate",
             "tree_" + std::to_string(i),
             "Tree",
             true,
             {{"", "Rigidbody"}, {"body", "BoxCollider", "TreeBody", Solid}, {"body/0", "MeshRenderer"}}});
    }
    // Plain scenery needs no more than a first child that is drawn.
    for (const char* id : {"bush", "flower", "reed", "lily", "water_rock", "islet", "hill_0", "hill_1",
                           "hill_2", "cloud_0", "cloud_1"}) {
        kinds.push_back({"Decorate", id, "Untagged", false, {{"0", "MeshRenderer"}}});
    }
    // The letters stand in the order of RockIds, so one index picks the id, the body's tag and the
    // matching effect: at 2 the letter is L, which gives RockL and rockDeadEffectL. Reordering
    // either list alone would pair a rock with the wrong tag.
    const char* sizes = "SMLX";
    for (int i = 0; i < 4; ++i) {
        kinds.push_back({"Obstacle",
                         std::string(models::RockIds[static_cast<std::size_t>(i)]),
                         "Obstacle",
                         false,
                         {{"0", "SphereCollider", std::string("Rock") + sizes[i], Trigger},
                          {"0", "RockCollider"},
                          {"0/0", "MeshRenderer"}}});
        kinds.push_back({"Effect",
                         std::string("rockDeadEffect") + sizes[i],
                         "Effect",
                         false,
                         {{"rockDeadEffect", "ParticleSystem"}}});
    }
    // For these two, child 1 is checked only for being there with the kind's own tag; what
    // component it holds is left open, unlike the magma's below, which must be a trigger box.
    for (const auto& [id, tag] : {std::pair{"shark", "Shark"}, std::pair{"meteor", "Meteor"}}) {
        kinds.push_back({"Obstacle",
                         id,
                         tag,
                         false,
                         {{"", "Animator"}, {"0", "BoxCollider", "NearTrigger", Trigger}, {"1", "", tag}}});
    }
    kinds.push_back({"Obstacle",
                     "magma",
                     "Magma",
                     true,
                     {{"", "Animator"},
                      {"0", "BoxCollider", "NearTrigger", Trigger},
                      {"1", "BoxCollider", "Magma", Trigger}}});
    for (const char* id :
         {"ufo_effect", "goldBoxEffect", "specialBoxEffect", "ufoStartEffect", "characterEatMeatEffect",
          "eatCoinEffect", "bombEffect", "eggEffect", "chomperDeadEffect", "hitEffect", "knockOutEffect",
          "characterDeadEffect", "electronicDeadEffect", "cloneEffect", "ufoLandEffect"}) {
        kinds.push_back({"Effect", id, "Effect", false, {{"", "ParticleSystem"}}});
    }
    return kinds;
}

// Follows the path one step at a time and gives null as soon as a step finds no child. From the
// root, "body/0/0" looks up the child named body, then takes its first child and that one's first
// child. An empty path returns the start itself.
engine::Transform* Walk(engine::Transform* from, const std::string& path) {
    std::size_t start = 0;
    while (from && start < path.size()) {
        // Without a further slash find gives npos, which min cuts to the path's length, so the
        // last step is read like the others and the next start lies past the end.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string step = path.substr(start, end - start);
        // A step of digits alone is taken as an index, so a child whose name is a number can't be
        // reached by that name. An empty step would pass this test too and make stoi throw, so a
        // path must hold no leading or doubled slash.
        if (std::all_of(step.begin(), step.end(), [](unsigned char c) { return std::isdigit(c); })) {
            const int index = std::stoi(step);
            from = index < from->ChildCount() ? from->GetChild(index) : nullptr;
        } else {
            from = from->Find(step);
        }
        start = end + 1;
    }
    return from;
}

// Matches the registered type name exactly and returns the first such component. Asking for a base
// type such as Collider finds nothing, which is why the table names BoxCollider or SphereCollider.
const engine::Component* ComponentNamed(const engine::GameObject& object, const std::string& type) {
    for (const auto& component : object.Components()) {
        if (component->TypeName() == type) {
            return component.get();
        }
    }
    return nullptr;
}

// Visits an object's own animators first and then those of its children, to any depth. Objects
// without components or children yield empty arrays and end the descent. The arrays are copies
// that live as long as their loop, so visit must not keep the reference it is handed.
template <class F>
void ForEachAnimator(const models::json& tree, const F& visit) {
    for (const models::json& component : tree.value("Components", models::json::array())) {
        if (component["Type"] == "Animator") {
            visit(component);
        }
    }
    for (const models::json& child : tree.value("Children", models::json::array())) {
        ForEachAnimator(child, visit);
    }
}

// Holds the builders' output in memory, by path, beside a bare game whose world the templates are
// built in. Each test gets a fresh set of both, and a line left in the log at its end fails it.
class CourseTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The game is a member and so exists before SetUp runs. Clearing here drops what its start
        // and earlier tests logged, which TearDown would otherwise hold against this test.
        engine::Log::Clear();
        for (models::Asset& asset : models::BuildCourseAssets()) {
            // The path is read and the tree moved out, as the list of assets is not needed after
            // the loop.
            m_assets.emplace(asset.Path, std::move(asset.Tree));
        }
    }

    void TearDown() override {
        for (const engine::LogLine& line : engine::Log::Lines()) {
            ADD_FAILURE() << "logged: " << line.Text;
        }
    }

    // Builds a template from the builders' output, not from the generated files. An unknown path
    // records a failure and returns null, so callers assert on the result before they use it. The
    // object belongs to the world, and callers hand it back through Destroy.
    engine::GameObject* Build(const std::string& path) {
        const auto it = m_assets.find(path);
        if (it == m_assets.end()) {
            ADD_FAILURE() << "no template " << path;
            return nullptr;
        }
        // Dumping and parsing turns the builders' models::json into the nlohmann::json that is
        // passed on here.
        return engine::SceneBuilder::Instantiate(World(), nlohmann::json::parse(it->second.dump()), path);
    }

    engine::World& World() { return m_game.Engine().GetWorld(); }

    BareGame m_game;
    std::map<std::string, models::json> m_assets;
};

TEST_F(CourseTemplates, EveryKindBuildsWithItsTagAndLayout) {
    for (const Kind& kind : Kinds()) {
        std::vector<std::string> paths{models::TemplatePath(kind.Folder, kind.Id)};
        // A kind that is not themed skips this loop and is built once; a themed one is built once
        // more for each island.
        for (int island = 0; kind.Themed && island < models::IslandCount; ++island) {
            paths.push_back(models::VariantPath(kind.Folder, kind.Id, island));
        }
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            engine::GameObject* root = Build(path);
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->Name(), kind.Id);
            EXPECT_EQ(root->Tag(), kind.Tag);
            for (const Need& need : kind.Needs) {
                SCOPED_TRACE("at '" + need.Path + "' " + need.Component);
                engine::Transform* at = Walk(&root->GetTransform(), need.Path);
                // The asserts end the whole test, because the lines after them follow the pointer.
                // The tag checks only record a failure, so one run can report several wrong tags.
                ASSERT_NE(at, nullptr);
                const engine::GameObject& object = *at->GetGameObject();
                if (!need.Tag.empty()) {
                    EXPECT_EQ(object.Tag(), need.Tag);
                }
                // A need without a component asks for the object alone, and perhaps its tag, both
                // settled by now.
                if (need.Component.empty()) {
                    continue;
                }
                const engine::Component* component = ComponentNamed(object, need.Component);
                ASSERT_NE(component, nullptr);
                if (need.Collider != Need::Any) {
                    // The component was found by name, so the cast is what proves it to be a
                    // collider before its trigger flag is read.
                    const auto* collider = dynamic_cast<const engine::Collider*>(component);
                    ASSERT_NE(collider, nullptr);
                    EXPECT_EQ(collider->IsTrigger(), need.Collider == Need::Trigger);
                }
            }
            World().Destroy(root);
        }
    }
}

// The pick-ups and the near triggers sit on the run's sensor layer, which meets only the
// runner's colliders: a bull charging through a line of coins takes none, and the rocks and
// crabs beside an obstacle do not wake it.
TEST_F(CourseTemplates, PickUpsAndNearTriggersAreSensors) {
    const std::pair<const char*, const char*> sensors[] = {
        {"Prefab/Item/coin", ""},
        {"Prefab/Item/item", ""},
        {"Prefab/Item/boxItem", ""},
        {"Prefab/Item/specialItem", "Bullet"},
        {"Prefab/Item/specialItem", "Bomb"},
        {"Prefab/Item/meat", "meat"},
        {"Prefab/Obstacle/crab", "near"},
        {"Prefab/Obstacle/chomper", "near"},
        {"Prefab/Obstacle/shark", "near"},
        {"Prefab/Obstacle/magma", "near"},
        {"Prefab/Obstacle/meteor", "near"},
        {"Prefab/Obstacle/mammoth", "near"},
        {"Prefab/Obstacle/skeletons", "watch/near"},
    };
    // An empty part checks the root itself, as for the coin. The other parts go by name, so
    // renaming one fails here even where the table above reaches its objects by index.
    for (const auto& [path, part] : sensors) {
        SCOPED_TRACE(std::string(path) + " " + part);
        engine::GameObject* root = Build(path);
        ASSERT_NE(root, nullptr);
        engine::Transform* at = Walk(&root->GetTransform(), part);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->GetGameObject()->Layer(), RunLayers::Sensor);
        ASSERT_NE(at->GetGameObject()->GetComponent<engine::Collider>(), nullptr);
        World().Destroy(root);
    }
    // The counter-check: without it, builders that put everything on the sensor layer would pass,
    // and rocks have to meet more than the runner's pick-up checks.
    engine::GameObject* rock = Build("Prefab/Obstacle/rockS");
    ASSERT_NE(rock, nullptr);
    EXPECT_NE(rock->GetTransform().GetChild(0)->GetGameObject()->Layer(), RunLayers::Sensor);
}

// Nothing is written that no kind, island variant or rock folder accounts for, but the
// controllers, which all parse; and every animator in a template names one of them.
TEST_F(CourseTemplates, EveryWrittenTemplateIsAKnownKind) {
    std::set<std::string> known;
    for (const Kind& kind : Kinds()) {
        known.insert(models::TemplatePath(kind.Folder, kind.Id));
        for (int island = 0; kind.Themed && island < models::IslandCount; ++island) {
            known.insert(models::VariantPath(kind.Folder, kind.Id, island));
        }
    }
    // The rocks in the theme folders have no rows in the table, so their paths are added here, one
    // for each folder and rock.
    for (const std::string_view folder : models::RockFolders) {
        for (const std::string_view rock : models::RockIds) {
            known.insert("Prefab/Obstacle/rock/" + std::string(folder) + "/" + std::string(rock));
        }
    }
    std::set<std::string> controllers;
    for (const auto& [path, tree] : m_assets) {
        if (path.starts_with("Animators/Course/")) {
            controllers.insert(path);
            EXPECT_NO_THROW(engine::AnimatorController::Parse(nlohmann::json::parse(tree.dump()), path))
                << path;
        } else {
            EXPECT_TRUE(known.count(path)) << path;
        }
    }
    // The loop has shown each asset to be a known path or a controller. Equal counts then prove
    // the other direction, that each known path was written: if one were missing, the left side
    // would be larger by one.
    EXPECT_EQ(known.size() + controllers.size(), m_assets.size());
    for (const auto& [path, tree] : m_assets) {
        ForEachAnimator(tree, [&](const models::json& animator) {
            // An animator that names no controller reads as an empty string, which is not in the
            // set, so it fails like one with a wrong name.
            EXPECT_TRUE(controllers.count(animator.value("Controller", "")))
                << path << ": " << animator.dump();
        });
    }
}

// Each island's variant is its own: a builder that ignored the island would repeat one.
TEST_F(CourseTemplates, IslandVariantsDifferFromEachOther) {
    for (const Kind& kind : Kinds()) {
        if (!kind.Themed) {
            continue;
        }
        // A set keeps equal dumps once, so two islands that look the same leave it one short of
        // the island count. The whole tree is compared, and a difference in a single value is
        // enough.
        std::set<std::string> looks;
        for (int island = 0; island < models::IslandCount; ++island) {
            looks.insert(m_assets.at(models::VariantPath(kind.Folder, kind.Id, island)).dump());
        }
        EXPECT_EQ(looks.size(), static_cast<std::size_t>(models::IslandCount)) << kind.Id;
    }
}

// The game loads rocks from the folder of the run's theme; every folder it names holds all
// four sizes, each a boulder whose body carries the size's tag, and folders look apart.
TEST_F(CourseTemplates, EveryRockFolderTheGameNamesHoldsAllFourRocks) {
    static const char* Tags[4] = {"RockS", "RockM", "RockL", "RockX"};
    engine::Resources& resources = m_game.Engine().GetResources();
    for (const std::string_view folder : GlobalStringConst::RockPath) {
        for (int size = 0; size < 4; ++size) {
            // The id is joined on with no slash between, so each entry of RockPath has to end in
            // its own.
            const std::string path =
                std::string(folder) + std::string(models::RockIds[static_cast<std::size_t>(size)]);
            SCOPED_TRACE(path);
            // Asks the resources and not the builders' output, since the names come from the game
            // and must lead to something it can load.
            ASSERT_TRUE(resources.Exists(path));
            engine::GameObject* rock = engine::SceneBuilder::Instantiate(World(), resources, path);
            // Must hold before the child is taken below; it also rules out anything beside the one
            // body.
            ASSERT_EQ(rock->GetTransform().ChildCount(), 1);
            EXPECT_EQ(rock->Tag(), "Obstacle");
            EXPECT_EQ(rock->GetTransform().GetChild(0)->GetGameObject()->Tag(), Tags[size]);
            World().Destroy(rock);
        }
    }
    std::set<std::string> stones;
    for (const std::string_view folder : models::RockFolders) {
        // Takes the colour of the first component on the body's first child, the boulder that is
        // drawn. One size stands for its folder, so the medium rocks alone must differ in colour
        // from folder to folder.
        stones.insert(m_assets
                          .at("Prefab/Obstacle/rock/" + std::string(folder) +
                              "/rockM")["Children"][0]["Children"][0]["Components"][0]["Color"]
                          .dump());
    }
    EXPECT_EQ(stones.size(), models::RockFolders.size());
}

// The generated root holds the builders' current output and lists every file it wrote.
TEST_F(CourseTemplates, GeneratedFilesAreTheBuildersOutput) {
    const std::filesystem::path root = TAGALONG_GENERATED_DIR;
    std::ifstream listFile(root / "models.list");
    ASSERT_TRUE(listFile) << "models.list";
    std::set<std::string> listed;
    for (std::string line; std::getline(listFile, line);) {
        // Brings the listed paths to one spelling, so that "./a/b.json" in the list still matches
        // "a/b.json" below.
        listed.insert(std::filesystem::path(line).lexically_normal().string());
    }
    for (const auto& [path, tree] : m_assets) {
        SCOPED_TRACE(path);
        const std::filesystem::path file = root / (path + ".json");
        EXPECT_TRUE(listed.count(path + ".json"));
        std::ifstream in(file);
        ASSERT_TRUE(in);
        // Compares parsed values, so spacing and line breaks in the file do not matter. A builder
        // changed without writing the files anew fails here.
        EXPECT_EQ(models::json::parse(in), tree);
    }
}

} // namespace
