// Broken scene files: each stops with a content error that names the file and the
// field, and leaves nothing half-built behind.
#include "engine/assets/SceneBuilder.h"

#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Writes scene and prefab JSON, loads it through the scene builder and looks at the error text,
// the object counts and the journal. Recorder components placed in the JSON write their lifecycle
// calls to that journal, so an empty journal after a failed load shows that none of them woke. The
// first suite runs one table of broken scenes through a single test body. The prefab tests check
// overriding and endless nesting, and the last test lets a build fail in the middle of a frame
// that also has a pending destruction.
std::string RecorderWith(const std::string& fields = "") {
    return std::string(R"({"Type": ")") + Recorder::TypeName + "\"" + fields + "}";
}

struct BrokenScene {
    const char* Name;
    std::optional<std::string> Text; // no file when empty
    std::vector<std::string> Mentions;
};

class EngineBrokenScene : public EngineTest, public ::testing::WithParamInterface<BrokenScene> {};

TEST_P(EngineBrokenScene, StopsWithAContentErrorNamingFileAndFieldAndBuildsNothing) {
    const BrokenScene& c = GetParam();
    // Only an absent optional skips the write. The MissingFile case depends on this: an empty
    // string would still put a file on disk and fail for another reason.
    if (c.Text) {
        WriteContent("Scenes/X.json", *c.Text);
    }
    // Gives the failed load something it must leave alone. Both counts are taken after this object
    // exists, so equal counts afterwards mean that no objects were added or lost on balance.
    World().CreateGameObject("AlreadyThere");
    const std::size_t objects = World().ObjectCount();
    const std::uint32_t live = engine::Object::LiveCount();

    std::string message;
    try {
        engine::SceneBuilder::LoadScene(World(), Engine().GetResources(), "X");
        // Records the failure and goes on. The message then stays empty, so the text checks below
        // fail as well; an exception of another type is not caught here and fails the test by
        // itself.
        ADD_FAILURE() << "the scene loaded";
    } catch (const engine::ContentError& e) {
        message = e.what();
    }

    EXPECT_THAT(message, HasSubstr("content/Scenes/X.json"));
    for (const std::string& mention : c.Mentions) {
        EXPECT_THAT(message, HasSubstr(mention));
    }
    EXPECT_EQ(World().ObjectCount(), objects);
    EXPECT_EQ(engine::Object::LiveCount(), live);
    EXPECT_NE(World().Find("AlreadyThere"), nullptr);
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "half-built objects must not wake";
    Step(); // and nothing of them runs later
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// Several cases put a valid object with a recorder before the broken part, so that there is
// finished work to undo when the error comes. In MistypedActiveFlagAfterChildren the valid
// recorder sits in a child of the very object whose flag is wrong. Each mention is looked for
// separately, so the wording around the quoted names may change freely.
INSTANTIATE_TEST_SUITE_P(
    Files, EngineBrokenScene,
    ::testing::Values(
        BrokenScene{"UnknownComponent",
                    R"({"Objects": [{"Name": "Fine", "Components": [)" + RecorderWith() +
                        R"(]}, {"Name": "Hero", "Components": [{"Type": "NoSuchThing"}]}]})",
                    {"'Hero'", "'Type'", "NoSuchThing"}},
        BrokenScene{"MissingName",
                    R"({"Objects": [{"Name": "Fine", "Components": [)" + RecorderWith() +
                        R"(], "Children": [{"Tag": "Player"}]}]})",
                    {"'Name'", "missing"}},
        BrokenScene{"MistypedLayer",
                    R"({"Objects": [{"Name": "Fine", "Components": [)" + RecorderWith() +
                        R"(]}, {"Name": "Hero", "Layer": "x"}]})",
                    {"'Hero'", "'Layer'", "integer"}},
        BrokenScene{
            "MistypedActiveFlagAfterChildren",
            R"({"Objects": [{"Name": "Hero", "Active": "yes", "Children": [{"Name": "Kid", "Components": [)" +
                RecorderWith() + R"(]}]}]})",
            {"'Hero'", "'Active'"}},
        BrokenScene{"ShortPosition",
                    R"({"Objects": [{"Name": "Hero", "Transform": {"Position": [1, 2]}}]})",
                    {"'Hero'", "'Position'"}},
        BrokenScene{"MistypedComponentField",
                    R"({"Objects": [{"Name": "Hero", "Components": [)" + RecorderWith(R"(, "Label": 5)") +
                        "]}]}",
                    {"'Hero'", Recorder::TypeName, "'Label'"}},
        BrokenScene{"MissingPrefab",
                    R"({"Objects": [{"Name": "Fine", "Components": [)" + RecorderWith() +
                        R"(], "Children": [{"Prefab": "Prefab/Nowhere"}]}]})",
                    {"'Prefab'", "Prefab/Nowhere"}},
        BrokenScene{"PrefabOutsideTheContent", R"({"Objects": [{"Prefab": "../../etc/passwd"}]})",
                    {"not a path inside the content folder"}},
        BrokenScene{"ObjectsNotAnArray", R"({"Objects": 3})", {"'Objects'"}},
        BrokenScene{"MissingFile", std::nullopt, {"missing"}},
        BrokenScene{"BadJson", R"({"Objects": [{"Name": "Hero",)", {"JSON"}}),
    [](const auto& info) { return std::string(info.param.Name); });

using EngineScenePrefabs = EngineTest;

// A generated list placed in a hand-made layout: the node's own name, place and active flag
// win over the prefab's, the prefab's components and children come along.
TEST_F(EngineScenePrefabs, ANodeNamingAPrefabIsBuiltFromItWithTheNodesOwnNamePlaceAndFlag) {
    WriteContent("Prefab/Row.json", R"({"Name": "Row", "Transform": {"Position": [1, 2, 3]}, "Children": [
        {"Name": "Cell", "Components": [)" +
                                        RecorderWith() + R"(]}]})");
    // The first node overrides nothing and must come out exactly as the prefab describes. The
    // second overrides name, position and active flag, so the two together separate inherited
    // values from replaced ones.
    WriteContent("Scenes/X.json", R"({"Objects": [{"Name": "List", "Children": [
        {"Prefab": "Prefab/Row"},
        {"Prefab": "Prefab/Row", "Name": "Second", "Transform": {"Position": [0, 9, 0]}, "Active": false}]}]})");

    engine::SceneBuilder::LoadScene(World(), Engine().GetResources(), "X");

    const engine::Transform& list = World().Find("List")->GetTransform();
    // An assert, because the GetChild calls below need both children to be there.
    ASSERT_EQ(list.ChildCount(), 2);
    const engine::GameObject& first = *list.GetChild(0)->GetGameObject();
    const engine::GameObject& second = *list.GetChild(1)->GetGameObject();
    EXPECT_EQ(first.Name(), "Row");
    EXPECT_EQ(first.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(second.Name(), "Second");
    EXPECT_EQ(second.GetTransform().LocalPosition(), glm::vec3(0, 9, 0));
    EXPECT_FALSE(second.ActiveSelf());
    // The prefab's children are built under the inactive node too, and under its new name.
    EXPECT_EQ(second.GetTransform().GetChild(0)->GetGameObject()->Name(), "Cell");
}

TEST_F(EngineScenePrefabs, APrefabThatNamesItselfStopsAtTheDepthLimit) {
    // Each Loop holds another Loop, so the nesting has no end of its own and only the depth limit
    // stops it.
    WriteContent("Prefab/Loop.json", R"({"Name": "Loop", "Children": [{"Prefab": "Prefab/Loop"}]})");
    WriteContent("Scenes/X.json", R"({"Objects": [{"Prefab": "Prefab/Loop"}]})");
    const std::size_t objects = World().ObjectCount();

    try {
        engine::SceneBuilder::LoadScene(World(), Engine().GetResources(), "X");
        ADD_FAILURE() << "the scene loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("deeper than"));
    }
    // Everything built on the way down to the limit has to be gone again, not just the innermost
    // level.
    EXPECT_EQ(World().ObjectCount(), objects);
}

using EngineBuildDuringFrame = EngineTest;

// A spawner that survives a broken prefab must not disturb the rest of the frame.
TEST_F(EngineBuildDuringFrame, AFailedBuildLeavesTheFramesOtherDestructionsToTheCleanupPhase) {
    Recorder* spawner = AddRecorder("Spawner");
    const engine::Handle<engine::GameObject> victim(AddRecorder("Victim")->GetGameObject());
    AddRecorder("Other");
    // Gets the waking and starting of the three recorders over with; emptying the journal
    // afterwards leaves it with only the frame under test.
    Step();
    TakeJournal();
    bool victimAliveAfterTheFailedBuild = false;
    spawner->On("Update", [&](Recorder& self) {
        self.Hooks.erase("Update");
        // The destruction is requested before the build fails, so it is already pending while the
        // builder clears away its own leftovers. If that clearing carried out all pending
        // destructions, Victim would die in the middle of Update.
        World().Destroy(victim.Get());
        const nlohmann::json broken = {{"Name", "Spawned"}, {"Layer", "x"}};
        EXPECT_THROW(engine::SceneBuilder::Instantiate(World(), broken, "content/Prefabs/Spawned.json"),
                     engine::ContentError);
        // Has to be read here, inside the hook: after the frame the handle is empty whether or not
        // the destruction came too early.
        victimAliveAfterTheFailedBuild = static_cast<bool>(victim);
    });

    Step();

    EXPECT_TRUE(victimAliveAfterTheFailedBuild) << "destruction waits for the cleanup phase";
    const std::vector<std::string> journal = TakeJournal();
    // Guards the end() - 2 below, which would step before the beginning of a shorter journal.
    ASSERT_GE(journal.size(), 2u);
    // Being the last two entries shows that Victim was taken down after all other noted calls of
    // the frame.
    EXPECT_THAT(std::vector<std::string>(journal.end() - 2, journal.end()),
                ElementsAre("Victim.OnDisable", "Victim.OnDestroy"));
    // Other must get its update exactly once, neither skipped nor repeated because of the failed
    // build.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Other.Update"), 1);
    EXPECT_EQ(World().Find("Spawned"), nullptr);
}

} // namespace
} // namespace enginetest
