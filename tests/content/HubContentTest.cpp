// The shipped hub scene against what the hub's code looks up in it: eight islands of the
// eight themes with their tags, machines and coin piles (one island without), one slot per
// character on its own island, rows of slots whose animals do not touch, the camera's
// targets and party tables, the logo's two variants and eight anchors, the party island's
// lanes, podium and effects; and every animator value the hub writes played on the shipped
// controllers: island looks, machine levels, coin piles, each race finishing in the order
// the party's record gives and ending in its event, the hub animals' clips.
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/PartyData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "frame/Util.h"
#include "frame/bus/EventHandler.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/context/GameContext.h"
#include "frame/types/TagType.h"
#include "hub/Edu3DObjectTag.h"
#include "hub/EduCharacterTag.h"
#include "hub/EduConfig.h"
#include "hub/PartyAnimatorController.h"
#include "support/BareGame.h"
#include "support/HubViews.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The tests use this both as the length of IslandConfigList and as the span of theme numbers, 0 to
// 7. A position in that list and a theme number are separate things: the theme is read from the
// entry's ThemeType and need not equal its index.
constexpr int IslandCount = 8;
// The number the party island's tag must carry. It lies outside the themes 0 to 7, so an Island
// tag with this id cannot be mistaken for one of the eight.
constexpr int PartyIslandId = 9;
// Character types 0 to 74, as the head icons count them.
constexpr int CharacterTypeCount = 75;
// Local scale given to a model under a slot. It is also the yardstick for the party: a seated
// contestant must measure between 0.8 and 1.3 times this, which is 0.984 to 1.599.
constexpr float HubModelScale = 1.23f;
// Local scale given to a model under a lane or podium anchor. It is far below the hub's scale
// because the anchors have to enlarge what hangs on them, by roughly 5.5 to 8.9 times, for the
// contestant to end up in the accepted size range.
constexpr float PartyModelScale = 0.18f;

// The hub scene's objects built in a bare game, all but its driver and controller (which
// would run the hub), with the shipped records loaded.
class HubContent : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from newly built objects and freshly loaded
    // records, and may destroy models or change animator states without disturbing the next one.
    void SetUp() override {
        TestWorld::LoadRecords();
        for (const nlohmann::json& object :
             engine::Resources::Get().LoadJson("Scenes/EduScene").at("Objects")) {
            const std::string name = object.at("Name");
            // The two are told by exact name at the top level of the scene. If either were renamed
            // there, it would be built here too and run beside the values the tests write
            // themselves.
            if (name != "EduManager" && name != "EduGameController") {
                Game.Test().InstantiateTree(object, "Scenes/EduScene");
            }
        }
        Step();
    }

    void Step(int frames = 1) { Game.Test().Step(frames); }
    engine::World& World() { return Game.Engine().GetWorld(); }
    // Returns a reference, so a missing path cannot be handed back as null. ADD_FAILURE puts the
    // path in the report, and the throw then ends the test body; an ASSERT macro would not compile
    // here, since it needs a function that returns void.
    engine::Transform& At(const std::string& path) {
        engine::Transform* found = FindScenePath(World(), path);
        if (!found) {
            ADD_FAILURE() << "the hub scene has no '" << path << "'";
            throw std::runtime_error("missing " + path);
        }
        return *found;
    }
    static const nlohmann::json& Config() { return hubviews::HubConfig(); }
    // Takes the position in the config list, not a theme number. A position past the end throws
    // from the JSON library, which fails the test instead of reading something else.
    static const nlohmann::json& Island(int i) { return Config().at("IslandConfigList").at(i); }
    static CharacterData& Characters() { return *DataManager::Instance()->GetCharacterData(); }

    static const Edu3DObjectTag* TagOf(engine::Transform& object) {
        return object.GetGameObject()->GetComponent<Edu3DObjectTag>();
    }
    // The ASSERT leaves only this helper when the tag is missing; the calling test carries on with
    // its next check. The collider belongs to the check because taps are found by raycast, and an
    // object without one cannot be hit.
    static void ExpectTagged(engine::Transform& object, Edu3DObjectType type, int id) {
        const Edu3DObjectTag* tag = TagOf(object);
        ASSERT_NE(tag, nullptr) << object.GetGameObject()->Name() << " has no Edu3DObjectTag";
        EXPECT_EQ(tag->Type, type) << object.GetGameObject()->Name();
        EXPECT_EQ(tag->Id, id) << object.GetGameObject()->Name();
        EXPECT_NE(object.GetGameObject()->GetComponent<engine::Collider>(), nullptr)
            << object.GetGameObject()->Name() << " cannot be tapped";
    }
    // Fails in the same way as At: a named failure, then a throw, so callers can use the reference
    // without a check.
    static engine::Animator& AnimatorOf(engine::Transform& object) {
        engine::Animator* animator = object.GetGameObject()->GetComponent<engine::Animator>();
        if (!animator) {
            ADD_FAILURE() << object.GetGameObject()->Name() << " has no animator";
            throw std::runtime_error("no animator");
        }
        return *animator;
    }
    // The walk starts at the child itself, so an object counts as being under itself. The rim test
    // relies on this: a ray that meets the island's own collider passes just like one that meets
    // something standing on it.
    static bool IsUnder(const engine::Transform& child, const engine::Transform& parent) {
        for (const engine::Transform* at = &child; at; at = at->Parent()) {
            if (at == &parent) {
                return true;
            }
        }
        return false;
    }
    // Reads the child's own flag, whatever the flags of its parents say. A child that cannot be
    // found gives false, the same answer as a hidden one.
    static bool Active(engine::Transform& object, const std::string& child) {
        const engine::Transform* found = object.Find(child);
        return found && found->GetGameObject()->ActiveSelf();
    }

    BareGame Game;
};

// One theme number ties an island together: it must be the id on the island's own tag, on its
// vending machine's and on its coin pile's. The list's length is asserted first because the loop
// indexes it.
TEST_F(HubContent, EightIslandsOfTheEightThemesWithTheirTagsMachinesAndPiles) {
    ASSERT_EQ(Config().at("IslandConfigList").size(), IslandCount);
    std::set<int> themes;
    int withoutMachine = 0;
    for (int i = 0; i < IslandCount; ++i) {
        SCOPED_TRACE("island " + std::to_string(i));
        const int theme = Island(i).at("ThemeType");
        themes.insert(theme);
        engine::Transform& island = At(Island(i).at("IslandObject"));
        ExpectTagged(island, Edu3DObjectType::Island, theme);
        EXPECT_TRUE(AnimatorOf(island).HasParameter(engine::StringToHash("state")));
        EXPECT_TRUE(IsUnder(At(Island(i).at("CharacterParent")), island)) << "its slots stand on it";
        // For an island without a machine the config flag and the scene must agree, so a leftover
        // child named VendingMachine fails. The continue skips the machine and coin checks, which
        // would otherwise stop the test on a null child.
        if (!Island(i).at("HasVendingMachine").get<bool>()) {
            ++withoutMachine;
            EXPECT_EQ(island.Find("VendingMachine"), nullptr);
            continue;
        }
        engine::Transform* machine = island.Find("VendingMachine");
        engine::Transform* coin = island.Find("Coin");
        ASSERT_NE(machine, nullptr);
        ASSERT_NE(coin, nullptr);
        ExpectTagged(*machine, Edu3DObjectType::VendingMachine, theme);
        ExpectTagged(*coin, Edu3DObjectType::CollectCoin, theme);
        EXPECT_TRUE(AnimatorOf(*machine).HasParameter(engine::StringToHash("state")));
        EXPECT_TRUE(AnimatorOf(*coin).HasParameter(engine::StringToHash("state")));
    }
    // A set drops duplicates, so eight entries with 0 as the smallest and 7 as the largest can
    // only be 0 to 7, each once. Two islands sharing theme 3, for example, would leave seven
    // entries.
    EXPECT_EQ(themes.size(), IslandCount);
    EXPECT_EQ(*themes.begin(), 0);
    EXPECT_EQ(*themes.rbegin(), IslandCount - 1);
    EXPECT_GE(withoutMachine, 1) << "at least one island has no vending machine";
}

// Works in two directions. The slots are first gathered into a map from character id to island
// theme; then the characters in the records are walked and looked up in it, so both a character
// without a slot and a slot without a character come to light.
TEST_F(HubContent, EveryCharacterHasOneSlotOnTheIslandOfItsTheme) {
    std::map<int, int> slotIsland;
    for (int i = 0; i < IslandCount; ++i) {
        engine::Transform& parent = At(Island(i).at("CharacterParent"));
        for (int s = 0; s < parent.ChildCount(); ++s) {
            engine::Transform& slot = *parent.GetChild(s);
            const EduCharacterTag* tag = slot.GetGameObject()->GetComponent<EduCharacterTag>();
            ASSERT_NE(tag, nullptr) << slot.GetGameObject()->Name();
            // emplace leaves an existing entry alone and reports false, so a second slot for the
            // same character fails here while the map keeps the theme of the first.
            EXPECT_TRUE(slotIsland.emplace(tag->CharacterId, Island(i).at("ThemeType").get<int>()).second)
                << "character " << tag->CharacterId << " has two slots";
            EXPECT_NE(TagOf(slot), nullptr) << slot.GetGameObject()->Name();
            EXPECT_NE(slot.GetGameObject()->GetComponent<engine::Collider>(), nullptr)
                << slot.GetGameObject()->Name();
            // The first child is the point the animal's close view aims at; the framing test
            // passes its position to Level2.
            EXPECT_GE(slot.ChildCount(), 1) << slot.GetGameObject()->Name() << " has no camera target";
        }
    }
    int characters = 0;
    for (int type = 0; type < CharacterTypeCount; ++type) {
        for (const int id : Characters().GetCharacterIdListBelongType(type)) {
            ++characters;
            const auto slot = slotIsland.find(id);
            ASSERT_NE(slot, slotIsland.end()) << "character " << id << " has no slot";
            EXPECT_EQ(slot->second, static_cast<int>(Characters().GetCharacterTheme(id)))
                << "character " << id;
        }
    }
    // Every id counted above was found in the map, so a difference in size means slots left over.
    // With 40 characters all found and 41 entries, one slot carries an id that no type lists.
    EXPECT_EQ(slotIsland.size(), static_cast<std::size_t>(characters)) << "a slot names no character";
    // The island list previews a rank-0 and a rank-2 animal of every island.
    std::map<int, std::set<int>> ranks;
    for (const auto& [id, island] : slotIsland) {
        ranks[island].insert(Characters().GetCharacterTypeElementData(id).Rank);
    }
    // The map is keyed by theme, so i is a theme number here and not a position in the config
    // list. A theme without slots gets an empty set from the subscript and fails.
    for (int i = 0; i < IslandCount; ++i) {
        EXPECT_TRUE(ranks[i].contains(0) && ranks[i].contains(2)) << "island " << i;
    }
}

// The world corners of every mesh of a model.
std::vector<glm::vec3> WorldCorners(const engine::GameObject& model) {
    std::vector<engine::MeshRenderer*> renderers;
    model.GetComponentsInChildren<engine::MeshRenderer>(renderers, true);
    std::vector<glm::vec3> corners;
    for (const engine::MeshRenderer* renderer : renderers) {
        const glm::vec3 low = renderer->GetMesh()->BoundsMin();
        const glm::vec3 high = renderer->GetMesh()->BoundsMax();
        const glm::mat4 toWorld = renderer->GetTransform()->LocalToWorldMatrix();
        // The three lowest bits of c choose low or high on each axis: c = 5 is binary 101 and
        // takes high x, low y, high z. All eight corners are needed because once a mesh is
        // rotated, any of them can be the outermost in the world.
        for (int c = 0; c < 8; ++c) {
            const glm::vec3 corner((c & 1) ? high.x : low.x, (c & 2) ? high.y : low.y,
                                   (c & 4) ? high.z : low.z);
            corners.push_back(glm::vec3(toWorld * glm::vec4(corner, 1.0f)));
        }
    }
    return corners;
}

TEST_F(HubContent, SlotsStandOnTheirIslandsInRowsWhoseAnimalsDoNotTouch) {
    for (int i = 0; i < IslandCount; ++i) {
        SCOPED_TRACE("island " + std::to_string(i));
        engine::Transform& island = At(Island(i).at("IslandObject"));
        engine::Transform& parent = At(Island(i).at("CharacterParent"));
        // The footprint of each slot's model in the first slot's frame (the slots of an
        // island all face one way), as the slot holds it at the hub's scale.
        const engine::Transform& frame = *parent.GetChild(0);
        // Each pair holds the low and the high corner of a rectangle on the ground. The second
        // component of these vec2 values is the z coordinate, so .y further down means depth and
        // not height.
        std::vector<std::pair<glm::vec2, glm::vec2>> footprints;
        for (int s = 0; s < parent.ChildCount(); ++s) {
            engine::Transform& slot = *parent.GetChild(s);
            const int id = slot.GetGameObject()->GetComponent<EduCharacterTag>()->CharacterId;
            engine::GameObject* model = Game.Test().Instantiate(
                Util::GetEduCharacterPrefabPath(Characters().GetCharacterElementData(id).TypeId), &slot);
            ASSERT_NE(model, nullptr);
            model->GetTransform().SetLocalScale(glm::vec3(HubModelScale));
            // The limits start inside out, so the first corner replaces both and every later one
            // can only widen the rectangle.
            glm::vec2 low(1e9f);
            glm::vec2 high(-1e9f);
            for (const glm::vec3& world : WorldCorners(*model)) {
                const glm::vec3 local = frame.InverseTransformPoint(world);
                low = glm::min(low, glm::vec2(local.x, local.z));
                high = glm::max(high, glm::vec2(local.x, local.z));
            }
            // Measured in the island's own frame with the height ignored, so the limit of 6.2 is
            // in the island's units and holds however the island is placed, turned or scaled.
            const glm::vec3 onIsland = island.InverseTransformPoint(slot.Position());
            EXPECT_LT(glm::length(glm::vec2(onIsland.x, onIsland.z)), 6.2f)
                << "character " << id << " is off its ground";
            footprints.emplace_back(low, high);
            // The model was needed only for its corners. Removing it here leaves the slot free of
            // it once its footprint is stored.
            World().Destroy(model);
        }
        for (std::size_t a = 0; a < footprints.size(); ++a) {
            for (std::size_t b = a + 1; b < footprints.size(); ++b) {
                // Two rectangles are apart as soon as one ends before the other begins on either
                // axis. Spans of 0 to 1 and 1 to 2 on x pass, since a shared edge is allowed.
                // Spans of 0 to 1.2 and 1 to 2 on x fail unless the z spans are apart.
                const bool apart = footprints[a].second.x <= footprints[b].first.x ||
                                   footprints[b].second.x <= footprints[a].first.x ||
                                   footprints[a].second.y <= footprints[b].first.y ||
                                   footprints[b].second.y <= footprints[a].first.y;
                EXPECT_TRUE(apart) << "the animals of slots " << a << " and " << b << " overlap";
            }
        }
    }
    Step();
}

TEST_F(HubContent, CameraTargetsAndPartyTablesResolve) {
    const nlohmann::json& camera = Config().at("CameraConfig");
    const nlohmann::json& targets = camera.at("ThemeTargetPositionList");
    // Entries 6 to 13 are the eight islands' views, in the order of IslandConfigList, and are read
    // below as 6 + i. Fourteen is therefore the least length that serves the last island.
    ASSERT_GE(targets.size(), 14u);
    // The result of At is dropped on purpose: looking the path up is the check, and a path that
    // leads nowhere fails the test.
    for (const nlohmann::json& path : targets) {
        At(path);
    }
    const nlohmann::json& machines = camera.at("VendingMachineTargetPositionList");
    ASSERT_EQ(machines.size(), IslandCount);
    for (int i = 0; i < IslandCount; ++i) {
        SCOPED_TRACE("island " + std::to_string(i));
        engine::Transform& island = At(Island(i).at("IslandObject"));
        EXPECT_TRUE(IsUnder(At(targets.at(6 + i)), island)) << "island " << i << "'s view looks at it";
        engine::Transform& machineTarget = At(machines.at(i));
        if (Island(i).at("HasVendingMachine").get<bool>()) {
            EXPECT_TRUE(IsUnder(machineTarget, *island.Find("VendingMachine")));
        } else {
            // Compares addresses, so both lists must lead to the very same object. An equal
            // position on another object would not do.
            EXPECT_EQ(&machineTarget, &At(targets.at(6 + i))) << "without a machine the island's own view";
        }
    }
    // The three lists must have the same length, so an entry added to one has to be added to the
    // other two, and the number here changed with them.
    for (const char* list : {"PartyPositionConfigList", "PartyDistanceConfigList", "PartyTiltConfigList"}) {
        EXPECT_EQ(camera.at(list).size(), 7u) << list;
    }
    EXPECT_NE(At(camera.at("CameraController")).GetGameObject()->GetComponent<engine::OrbitCameraRig>(),
              nullptr);
    EXPECT_NE(At(camera.at("CameraController")).GetGameObject()->GetComponentInChildren<engine::Camera>(true),
              nullptr);
    At(Config().at("PartyBaseObject"));
}

// Straight down on the rim of every island's ground, a tap meets that island (or a thing
// standing on it), never a neighbour or the party island.
TEST_F(HubContent, TapsOnAnIslandsRimMeetThatIsland) {
    std::vector<engine::Transform*> islands;
    for (int i = 0; i < IslandCount; ++i) {
        islands.push_back(&At(Island(i).at("IslandObject")));
    }
    islands.push_back(&At(Config().at("PartyBaseObject")));
    for (engine::Transform* island : islands) {
        SCOPED_TRACE(island->GetGameObject()->Name());
        // Twenty-four steps of 15 degrees make one full turn around the centre. Step 6 is 90
        // degrees, where the cosine is 0 and the sine 1, so that ray falls 6.8 world units from
        // the centre along +z.
        for (int step = 0; step < 24; ++step) {
            const float angle = glm::radians(15.0f * static_cast<float>(step));
            const glm::vec3 rim =
                island->Position() + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * 6.8f;
            engine::RaycastHit hit;
            // The ray starts 30 above the rim and reaches 100 down, so it meets the topmost
            // collider there first. It is an ASSERT because the next line reads hit.Collider,
            // which has a meaning only after a hit.
            ASSERT_TRUE(engine::Physics::Get().Raycast(rim + glm::vec3(0, 30, 0), glm::vec3(0, -1, 0), 100.0f,
                                                       engine::Physics::AllLayers, hit));
            EXPECT_TRUE(IsUnder(*hit.Collider->GetTransform(), *island))
                << "a tap at " << 15 * step << " degrees meets " << hit.Collider->GetGameObject()->Name();
        }
    }
}

TEST_F(HubContent, TheLogoHasTwoLanguagesAndAPlaceOverEveryIsland) {
    engine::Transform& logo = At(Config().at("LogoConfig").at("Logo"));
    ASSERT_EQ(logo.ChildCount(), 2);
    std::set<std::string> pictures;
    for (int variant = 0; variant < 2; ++variant) {
        const engine::MeshRenderer* renderer =
            logo.GetChild(variant)->GetGameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->SharedMaterial()->MainTexture(), nullptr)
            << "variant " << variant << " shows its picture";
        // The texture's address serves as its identity, so two variants sharing one texture object
        // leave a single entry. The pixels are not compared.
        pictures.insert(std::to_string(
            reinterpret_cast<std::uintptr_t>(renderer->SharedMaterial()->MainTexture().get())));
    }
    EXPECT_EQ(pictures.size(), 2u) << "the two variants show different pictures";
    engine::Transform& places = At(Config().at("LogoConfig").at("LogoPositionRoot"));
    ASSERT_EQ(places.ChildCount(), IslandCount);
    for (int i = 0; i < IslandCount; ++i) {
        // The places are matched to the islands by order: child i must hang over entry i of
        // IslandConfigList. Reordering either one alone breaks the pairing.
        const glm::vec3 over = places.GetChild(i)->Position();
        const engine::Transform& islandObject = At(Island(i).at("IslandObject"));
        // In the island's own measure: within its shore, above its landmarks' feet.
        const glm::vec3 local = islandObject.InverseTransformPoint(over);
        EXPECT_LT(glm::length(glm::vec2(local.x, local.z)), 7.0f) << "over island " << i;
        EXPECT_GT(local.y, 3.0f) << "above island " << i;
    }
    // Both lookups are made only so that a missing object fails the test; nothing more is asked of
    // the two.
    At("SelectEffect");
    At("SelectCircle");
}

TEST_F(HubContent, ThePartyIslandHasItsLanesPodiumAndEffects) {
    // The party's parts are found by child index, not by name: 1 is the race, 2 the podium, 3 the
    // effects, and the first three children of race and podium are the seats. A new child placed
    // in front of them shifts all of these.
    engine::Transform& party = At(Config().at("PartyBaseObject"));
    ExpectTagged(party, Edu3DObjectType::Island, PartyIslandId);
    ASSERT_GE(party.ChildCount(), 4);
    engine::Transform& race = *party.GetChild(1);
    EXPECT_TRUE(AnimatorOf(race).HasParameter(engine::StringToHash("state")));
    EXPECT_NE(race.GetGameObject()->GetComponent<PartyAnimatorController>(), nullptr);
    ASSERT_GE(race.ChildCount(), 3);
    engine::Transform& podium = *party.GetChild(2);
    ASSERT_GE(podium.ChildCount(), 3);
    engine::Transform& effects = *party.GetChild(3);
    ASSERT_GE(effects.ChildCount(), 2);
    for (int e = 0; e < 2; ++e) {
        EXPECT_NE(effects.GetChild(e)->GetGameObject()->GetComponent<engine::ParticleSystem>(), nullptr);
        EXPECT_FALSE(effects.GetChild(e)->GetGameObject()->ActiveSelf())
            << "effect " << e << " waits to be shown";
    }
    // A contestant as the party seats it stands upright on every anchor, about as large as
    // on its island, running to the finish on a lane and facing the camera on the podium.
    struct Seat {
        engine::Transform* Anchor;
        glm::vec3 Facing;
    };
    std::vector<Seat> seats;
    // Each pass adds one lane and one podium place. A runner must face the party island's +x, the
    // direction from the start to the finish, and a contestant on the podium its -z. Both are
    // turned into world directions by the party's own rotation.
    for (int i = 0; i < 3; ++i) {
        seats.push_back({race.GetChild(i), party.TransformDirection(glm::vec3(1, 0, 0))});
        seats.push_back({podium.GetChild(i), party.TransformDirection(glm::vec3(0, 0, -1))});
    }
    for (const Seat& seat : seats) {
        SCOPED_TRACE(seat.Anchor->GetGameObject()->Name());
        engine::GameObject* model = Game.Test().Instantiate(Util::GetEduCharacterPrefabPath(35), seat.Anchor);
        model->GetTransform().SetLocalScale(glm::vec3(PartyModelScale));
        model->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, -90.0f, -90.0f));
        model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        // For unit vectors the dot product is the cosine of the angle between them: above 0.99
        // allows a lean of about 8 degrees from the world's vertical, and above 0.8 below allows a
        // turn of about 37 degrees from the wanted facing.
        EXPECT_GT(glm::dot(model->GetTransform().Up(), glm::vec3(0, 1, 0)), 0.99f) << "upright";
        EXPECT_GT(glm::dot(model->GetTransform().Right(), seat.Facing), 0.8f) << "its snout's way";
        // Dividing by the party island's scale gives the size in that island's own units, so it
        // can be compared with the scale of a model on its slot.
        const float size = model->GetTransform().LossyScale().y / party.LossyScale().y;
        EXPECT_GT(size, HubModelScale * 0.8f);
        EXPECT_LT(size, HubModelScale * 1.3f);
        World().Destroy(model);
    }
    Step();
}

// What the hub writes into an animator and what must show after it: the children of the
// animator's object whose active flags tell the look apart.
struct LookCase {
    const char* Name;
    const char* Object;
    int Value;
    // Child names paired with the active flag each must have at the end. The names are looked up
    // from the animator's object.
    std::vector<std::pair<const char*, bool>> Shown;
    // The "state" the clip leaves behind (its hand-over), or the value written.
    int After;
};

// Machine looks add up: level 3 keeps LookLevel2 active beside LookLevel3. IslandUnlocking is the
// one row where the value written and the value left differ: 1 is written, and the clip hands over
// to 2, the unlocked state.
const LookCase LookCases[] = {
    {"IslandLocked", "IslandForest", 0, {{"Veil", true}}, 0},
    {"IslandUnlocked", "IslandForest", 2, {{"Veil", false}}, 2},
    {"IslandUnlocking", "IslandForest", 1, {{"Veil", false}}, 2},
    {"MachineLevel1", "IslandCity/VendingMachine", 10, {{"LookLevel2", false}, {"LookLevel3", false}}, 10},
    {"MachineLevel2", "IslandCity/VendingMachine", 20, {{"LookLevel2", true}, {"LookLevel3", false}}, 20},
    {"MachineLevel3", "IslandCity/VendingMachine", 30, {{"LookLevel2", true}, {"LookLevel3", true}}, 30},
    {"CoinsEmpty", "IslandCity/Coin", 0, {{"heap", false}}, 0},
    {"CoinsHeaped", "IslandCity/Coin", 1, {{"heap", true}}, 1},
};

// Each row of the table runs as a test of its own on a newly built scene, so no look carries over
// from the row before.
class HubLooks : public HubContent, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HubLooks, EachValueTheHubWritesShowsItsLook) {
    const LookCase& c = GetParam();
    engine::Transform& object = At(c.Object);
    // From the other end of the table first, so that the value is a change.
    Util::AnimatorSetInteger(AnimatorOf(object), "state", c.Value == 0 ? 2 : 0);
    // These frames let the animator take up the starting value. Without them the next write would
    // replace it before it was ever played, and the value under test would not arrive as a change.
    Step(3);
    Util::AnimatorSetInteger(AnimatorOf(object), "state", c.Value);
    // Long enough for the unlocking clip.
    Step(180);
    for (const auto& [child, shown] : c.Shown) {
        EXPECT_EQ(Active(object, child), shown) << child;
    }
    // Tells whether a clip moved the state on. For IslandUnlocking the 1 written must have become
    // 2 by now; in the other rows the value must have stayed as written.
    EXPECT_EQ(AnimatorOf(object).GetInteger("state"), c.After);
}

INSTANTIATE_TEST_SUITE_P(Values, HubLooks, ::testing::ValuesIn(LookCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Counts the calls instead of setting a flag, so an event posted twice can be told from one posted
// once.
struct RaceEnds {
    int Posts = 0;
    void On() { ++Posts; }
};

TEST_F(HubContent, EachRaceFinishesInTheRecordsOrderAndEndsInItsEvent) {
    engine::Transform& race = *At(Config().at("PartyBaseObject")).GetChild(1);
    RaceEnds ends;
    GameContext::Current().Bus().AddEventHandler(MessageType::EduPartyRunFinish,
                                                 EventHandler::Of<&RaceEnds::On>(&ends));
    PartyData& party = *DataManager::Instance()->GetPartyData();
    // The same number goes into the party's record and into the animator. The record then names
    // the expected lane for each place, and the lanes' movement shows what the clip really plays.
    for (int winner = 0; winner < 3; ++winner) {
        SCOPED_TRACE("won by start order " + std::to_string(winner));
        party.WinOrder = winner;
        // -1 is none of the three start orders, so the state is taken off the previous race before
        // the next number is written, and the three frames let that take effect.
        Util::AnimatorSetInteger(AnimatorOf(race), "state", -1);
        Step(3);
        // Read after the reset, so only what the coming race posts is counted. The counter runs on
        // through all three races: if the first two posted once each, this is 2 before the third
        // and must be 3 after it.
        const int before = ends.Posts;
        Util::AnimatorSetInteger(AnimatorOf(race), "state", winner);
        // Who crosses the line (x of the finish arch) first, second and third.
        std::vector<int> crossed;
        // Ends as soon as three lanes have crossed. The limit of 720 frames keeps a race that
        // never finishes from looping for good; the ASSERT below then reports it.
        for (int frame = 0; frame < 60 * 12 && crossed.size() < 3; ++frame) {
            Step();
            for (int lane = 0; lane < 3; ++lane) {
                // The position is read in the race object's own frame. The search keeps a lane
                // that stays beyond the line from being entered again each frame. Lanes that cross
                // within one frame are entered in lane order.
                if (race.GetChild(lane)->LocalPosition().x >= 4.6f &&
                    std::find(crossed.begin(), crossed.end(), lane) == crossed.end()) {
                    crossed.push_back(lane);
                }
            }
        }
        ASSERT_EQ(crossed.size(), 3u) << "every contestant finishes";
        for (int place = 0; place < 3; ++place) {
            EXPECT_EQ(crossed[static_cast<std::size_t>(place)], party.GetResultIndex(place))
                << "place " << place;
        }
        // The event may come after the last runner has crossed, so the test waits 180 frames more.
        // The same wait gives a second, unwanted event time to show up in the count.
        Step(60 * 3);
        EXPECT_EQ(ends.Posts, before + 1) << "the race ends in its event, once";
    }
}

TEST_F(HubContent, TheHubAnimalIdlesRunsAndHopsWhenSelected) {
    engine::GameObject* model = Game.Test().Instantiate(Util::GetEduCharacterPrefabPath(12));
    ASSERT_NE(model, nullptr);
    // The animator that plays the animal's clips sits on the first child, so that child's name and
    // place are confirmed before its animator is fetched by index.
    ASSERT_EQ(model->GetTransform().GetChild(0)->GetGameObject()->Name(), "body");
    engine::Animator& body = AnimatorOf(*model->GetTransform().GetChild(0));
    ASSERT_NE(model->GetTransform().Find("select"), nullptr);
    ASSERT_NE(model->GetTransform().Find("select_quan"), nullptr);
    Step(2);
    // The clip's hash is only remembered and compared, so the test needs no clip names: it asks
    // whether the clip changes and whether the same one comes back.
    const int idle = body.GetCurrentAnimatorStateInfo().NameHash;
    Util::AnimatorSetInteger(body, "state", 1);
    Step(2);
    const int run = body.GetCurrentAnimatorStateInfo().NameHash;
    EXPECT_NE(run, idle) << "running has its own clip";
    Util::AnimatorSetInteger(body, "state", 0);
    Step(2);
    EXPECT_EQ(body.GetCurrentAnimatorStateInfo().NameHash, idle);
    Util::AnimatorSetBool(&body, engine::StringToHash("trigger"), true);
    Step(2);
    const int hop = body.GetCurrentAnimatorStateInfo().NameHash;
    EXPECT_NE(hop, idle) << "selection plays its hop";
    // Read two frames after the write, while the hop is still the current clip. The clearing
    // therefore comes from the controller itself and not from the return to idle.
    EXPECT_FALSE(body.GetBool("trigger")) << "the hop clears the trigger as it starts";
    Step(120);
    EXPECT_EQ(body.GetCurrentAnimatorStateInfo().NameHash, idle) << "and lands back in idle";
}

namespace framing {

// Portrait phones the hub is framed for.
constexpr glm::ivec2 Screens[] = {{540, 960}, {1080, 1920}};

class HubFraming : public HubContent {
protected:
    // Moves the rig to the view and hands out its camera. A later call moves the rig again, so
    // everything to be measured through one view has to be measured before the next is asked for.
    engine::Camera& Look(const hubviews::View& view, glm::ivec2 screen) {
        engine::OrbitCameraRig& rig = hubviews::JumpTo(World(), view);
        engine::Camera* camera = rig.GetCamera();
        if (!camera) {
            throw std::runtime_error("the rig has no camera");
        }
        // The screen's size gives the camera its aspect and the scale of its pixel coordinates, so
        // it must be set before any point is projected.
        camera->SetPixelSize(screen.x, screen.y);
        return *camera;
    }
    // The point is on the screen, a twentieth of its width inside the edges; its pixel.
    static glm::vec2 OnScreen(const engine::Camera& camera, const glm::vec3& world, const std::string& what) {
        const glm::vec3 p = camera.WorldToScreenPoint(world);
        // The margin comes from the width and is used on all four sides: at 540 by 960 it is 27
        // pixels, leaving x from 27 to 513 and y from 27 to 933.
        const float margin = static_cast<float>(camera.PixelWidth()) * 0.05f;
        // Depth is checked on its own because a point behind the camera can still project to a
        // pixel within the screen.
        EXPECT_GT(p.z, 0.0f) << what << " is behind the camera";
        EXPECT_TRUE(p.x > margin && p.x < static_cast<float>(camera.PixelWidth()) - margin && p.y > margin &&
                    p.y < static_cast<float>(camera.PixelHeight()) - margin)
            << what << " is off the screen at " << p.x << ", " << p.y;
        return glm::vec2(p);
    }
};

TEST_F(HubFraming, EachViewFramesWhatItIsAboutOnAPortraitPhone) {
    for (const glm::ivec2 screen : Screens) {
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        // Sizes are judged as shares of the screen, so the same limits serve both phones: 0.15 of
        // the height is 144 pixels at 960 and 288 at 1920.
        const float height = static_cast<float>(screen.y);
        {
            // The whole hub around the start island: it, its neighbours up the column and
            // the party island.
            const engine::Camera& camera = Look(hubviews::Level0(World(), 0), screen);
            OnScreen(camera, At(Island(0).at("IslandObject")).Position(), "the start island");
            OnScreen(camera, At(Island(2).at("IslandObject")).Position(), "the island north of it");
            OnScreen(camera, At(Config().at("PartyBaseObject")).Position(), "the party island");
        }
        for (int i = 0; i < IslandCount; ++i) {
            SCOPED_TRACE("island " + std::to_string(i));
            engine::Transform& island = At(Island(i).at("IslandObject"));
            engine::Transform& slots = At(Island(i).at("CharacterParent"));
            const engine::Camera& whole = Look(hubviews::Level1(World(), i), screen);
            for (int s = 0; s < slots.ChildCount(); ++s) {
                OnScreen(whole, slots.GetChild(s)->Position(), "slot " + std::to_string(s));
            }
            const glm::vec2 west =
                OnScreen(whole, island.TransformPoint(glm::vec3(-6, 0, -1)), "the west shore");
            const glm::vec2 east =
                OnScreen(whole, island.TransformPoint(glm::vec3(6, 0, -1)), "the east shore");
            // At a width of 540 the two shores must lie more than 324 pixels apart. This guards
            // against a view that keeps everything on the screen merely by standing far away.
            EXPECT_GT(east.x - west.x, static_cast<float>(screen.x) * 0.6f) << "the island fills the screen";

            // What a tap through the island's view meets first: each thing itself, and the sea
            // beside the island, which steps the view back.
            {
                engine::Camera& camera = Look(hubviews::Level1(World(), i), screen);
                const glm::vec3 eye = camera.GetTransform()->Position();
                // Sends a ray from the camera through the given point and on beyond it, and
                // returns whatever it meets first, or null. A thing hidden behind another
                // therefore shows up as the wrong collider.
                const auto firstHit = [&](const glm::vec3& at) -> engine::Collider* {
                    engine::RaycastHit hit;
                    const bool any = engine::Physics::Get().Raycast(eye, glm::normalize(at - eye), 1000.0f,
                                                                    engine::Physics::AllLayers, hit);
                    return any ? hit.Collider : nullptr;
                };
                // Each target is a point in the thing's own frame. The island is aimed at on open
                // ground away from its centre, the others a little above their feet.
                std::vector<std::pair<engine::Transform*, glm::vec3>> things = {
                    {&island, island.TransformPoint(glm::vec3(-5.5f, 0.0f, -3.0f))},
                    {slots.GetChild(0), slots.GetChild(0)->TransformPoint(glm::vec3(0, 0.6f, 0))}};
                for (const char* part : {"VendingMachine", "Coin"}) {
                    if (engine::Transform* thing = island.Find(part)) {
                        things.emplace_back(thing, thing->TransformPoint(glm::vec3(0, 0.5f, 0)));
                    }
                }
                for (const auto& [thing, at] : things) {
                    const engine::Collider* hit = firstHit(at);
                    // Stricter than the rim test: the collider must sit on the very object named,
                    // so meeting one of its children or something standing in front of it fails.
                    EXPECT_TRUE(hit && hit->GetGameObject() == thing->GetGameObject())
                        << "a tap on " << thing->GetGameObject()->Name() << " meets "
                        << (hit ? hit->GetGameObject()->Name() : std::string("nothing"));
                }
                // The point lies 9.5 from the centre along the island's -z, outside the 7.0 the
                // logo test takes as the shore, and a little below the ground, so the ray should
                // pass the island and meet the sea.
                const engine::Collider* sea = firstHit(island.TransformPoint(glm::vec3(0, -0.8f, -9.5f)));
                ASSERT_NE(sea, nullptr) << "a tap on the sea meets nothing";
                EXPECT_TRUE(Util::TagCompare(*sea, TagType::Landform)) << "the sea is ground to step back on";
            }
            engine::Transform& first = *slots.GetChild(0);
            const engine::Camera& animal = Look(hubviews::Level2(first.GetChild(0)->Position()), screen);
            const glm::vec2 feet = OnScreen(animal, first.Position(), "the animal's feet");
            const glm::vec2 head =
                OnScreen(animal, first.TransformPoint(glm::vec3(0, 1.3, 0)), "the animal's head");
            // Pixel y grows upward, so the head's y minus the feet's is the animal's height on the
            // screen, for a head taken 1.3 above the slot.
            EXPECT_GT(head.y - feet.y, height * 0.15f) << "the animal is large";

            if (engine::Transform* machine = island.Find("VendingMachine")) {
                const engine::Camera& view = Look(hubviews::Vending(World(), i), screen);
                const glm::vec2 foot = OnScreen(view, machine->Position(), "the machine's foot");
                const glm::vec2 top =
                    OnScreen(view, machine->TransformPoint(glm::vec3(0, 2.2, 0)), "the machine's top");
                EXPECT_GT(top.y - foot.y, height * 0.2f) << "the machine is large";
            }
        }
        engine::Transform& party = At(Config().at("PartyBaseObject"));
        const engine::Camera& race = Look(hubviews::Party(4), screen);
        for (int lane = 0; lane < 3; ++lane) {
            // Takes only the lane's height and depth in the party island's frame. Its x is
            // replaced by -5.2 and 5.6, so both ends of the lane are checked without running the
            // race.
            const glm::vec3 at = party.InverseTransformPoint(party.GetChild(1)->GetChild(lane)->Position());
            OnScreen(race, party.TransformPoint(glm::vec3(-5.2f, at.y, at.z)),
                     "lane " + std::to_string(lane) + "'s start");
            OnScreen(race, party.TransformPoint(glm::vec3(5.6f, at.y, at.z)),
                     "lane " + std::to_string(lane) + "'s end");
        }
        // Three party states show the podium, and each must keep every place in view from foot to
        // head.
        for (const int state : {1, 5, 6}) {
            const engine::Camera& podium = Look(hubviews::Party(state), screen);
            for (int place = 0; place < 3; ++place) {
                const engine::Transform& anchor = *party.GetChild(2)->GetChild(place);
                OnScreen(podium, anchor.Position(), "place " + std::to_string(place));
                // The head's offset is added along the world's vertical, not along the anchor's
                // own axes, which need not point up: a contestant is turned by -90 degrees on two
                // axes to stand upright on one.
                OnScreen(podium, anchor.Position() + glm::vec3(0, 1.3f, 0),
                         "the head on place " + std::to_string(place));
            }
        }
    }
}

} // namespace framing

} // namespace
