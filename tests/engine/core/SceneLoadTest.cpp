// Scene loads requested during a frame: what goes, what stays, and when the new scene
// wakes and starts.
#include "engine/EngineFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Drives whole frames with two small scene files and reads the order of events from the recorders'
// journal. A routine on a kept object notes each end of frame, which splits a frame's journal into
// what ran before cleanup and what cleanup did. The fixture opens scene A and adds a kept object
// with a child and a hidden object; each test then requests loads and steps the engine. A
// requested load takes effect within the stepped frame, while Start of the new objects waits for
// the frame after.
engine::Routine NoteEachEndOfFrame(Recorder* recorder) {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        recorder->Note("EndOfFrame");
    }
}

// Gives lines.size() when the line is absent. An OnDisable that never came therefore fails the
// "comes before" checks, since its index is not below any other.
std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

class EngineSceneLoad : public EngineTest {
protected:
    // A2 has no recorder, so scene A is heard only through A1 and A2Child. B2 has one but is built
    // inactive, so it stays silent and only the object count shows it.
    void SetUp() override {
        EngineTest::SetUp();
        const std::string recorder = std::string(R"({"Type": ")") + Recorder::TypeName + R"("})";
        WriteContent("Scenes/A.json", R"({"Objects": [
            {"Name": "A1", "Components": [)" +
                                          recorder + R"(]},
            {"Name": "A2", "Children": [{"Name": "A2Child", "Components": [)" +
                                          recorder + R"(]}]}
        ]})");
        WriteContent("Scenes/B.json", R"({"Objects": [
            {"Name": "B1", "Tag": "Boss", "Layer": 3, "Components": [)" +
                                          recorder + R"(]},
            {"Name": "B2", "Active": false, "Components": [)" +
                                          recorder + R"(]}
        ]})");
    }

    // Opens A, adds a kept object with a child, a hidden object, and runs the first frame.
    void OpenA() {
        Engine().OpenFirstScene("A");
        // Opening the first scene wakes and enables its objects at once, before any frame; Start
        // is not among the entries yet.
        EXPECT_THAT(TakeJournal(),
                    ElementsAre("A1.Awake", "A1.OnEnable", "A2Child.Awake", "A2Child.OnEnable"));
        m_keeper = AddRecorder("Keeper");
        World().DontDestroyOnLoad(m_keeper->GetGameObject());
        // KeeperChild is never marked as kept itself; it survives only through its parent.
        m_keeperChild = World().CreateGameObject("KeeperChild", m_keeper->GetTransform());
        m_keeper->StartRoutine(NoteEachEndOfFrame(m_keeper));
        m_hidden = AddRecorder("Hidden");
        m_hidden->GetGameObject()->SetHideFlags(engine::HideFlags::HideAndDontSave);
        Step();
        TakeJournal();
    }

    // Plain pointers are enough here because these three objects outlive the scene loads; the
    // tests hold handles wherever survival itself is in question.
    Recorder* m_keeper = nullptr;
    engine::GameObject* m_keeperChild = nullptr;
    Recorder* m_hidden = nullptr;
};

TEST_F(EngineSceneLoad, RequestedLoadReplacesTheSceneInCleanupAndTheNewSceneStartsNextFrame) {
    OpenA();
    // Handles instead of pointers, since they can still be asked after the objects are destroyed;
    // below they must all read as empty.
    const std::vector<engine::Handle<engine::GameObject>> sceneA = {World().Find("A1"), World().Find("A2"),
                                                                    World().Find("A2Child")};
    for (const auto& handle : sceneA) {
        ASSERT_TRUE(handle);
    }
    Recorder* a1 = sceneA[0]->GetComponent<Recorder>();
    // Asks for the load from inside the frame. The current scene has to finish that frame, so the
    // request may only be carried out in cleanup.
    a1->On("Update", [this](Recorder&) { World().RequestSceneLoad("B"); });

    Step();

    const std::vector<std::string> journal = TakeJournal();
    // Everything after the end-of-frame routine belongs to the cleanup phase.
    ASSERT_EQ(std::count(journal.begin(), journal.end(), "Keeper.EndOfFrame"), 1);
    // Starts one past the end-of-frame note. The assert above makes sure the note exists; without
    // it, IndexOf would give the size and the + 1 would step past the end.
    const std::vector<std::string> cleanup(journal.begin() + IndexOf(journal, "Keeper.EndOfFrame") + 1,
                                           journal.end());
    // Two entries each for A1 and A2Child going away, and two for B1 waking. A seventh would mean
    // that B1 started too early or that B2 woke.
    ASSERT_EQ(cleanup.size(), 6u) << ::testing::PrintToString(journal);
    EXPECT_THAT(
        std::vector<std::string>(cleanup.begin(), cleanup.begin() + 4),
        UnorderedElementsAre("A1.OnDisable", "A1.OnDestroy", "A2Child.OnDisable", "A2Child.OnDestroy"));
    // The order between A1 and A2Child is left open; only each object's own OnDisable before
    // OnDestroy is required.
    EXPECT_LT(IndexOf(cleanup, "A1.OnDisable"), IndexOf(cleanup, "A1.OnDestroy"));
    EXPECT_LT(IndexOf(cleanup, "A2Child.OnDisable"), IndexOf(cleanup, "A2Child.OnDestroy"));
    EXPECT_THAT(std::vector<std::string>(cleanup.begin() + 4, cleanup.end()),
                ElementsAre("B1.Awake", "B1.OnEnable"));

    for (const auto& handle : sceneA) {
        EXPECT_FALSE(handle);
    }
    EXPECT_EQ(World().ActiveScene().Name(), "B");
    EXPECT_EQ(World().Find("A1"), nullptr);
    engine::GameObject* b1 = World().Find("B1");
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->Tag(), "Boss");
    EXPECT_EQ(b1->Layer(), 3);
    EXPECT_EQ(b1->GetScene(), &World().ActiveScene());
    EXPECT_EQ(World().Find("B2"), nullptr); // built inactive
    EXPECT_EQ(m_keeper->GetGameObject()->GetScene(), &World().PersistentScene());
    EXPECT_EQ(m_keeper->GetGameObject()->FindChild("KeeperChild"), m_keeperChild);
    // A hidden object belongs to no scene at all, unlike the keeper, which sits in the persistent
    // one.
    EXPECT_EQ(m_hidden->GetGameObject()->GetScene(), nullptr);

    Step();
    // B1.Start comes before every other call of the frame. Within each phase Keeper and Hidden
    // precede B1, having been added before it.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("B1.Start", "Keeper.FixedUpdate", "Hidden.FixedUpdate", "B1.FixedUpdate",
                            "Keeper.Update", "Hidden.Update", "B1.Update", "Keeper.LateUpdate",
                            "Hidden.LateUpdate", "B1.LateUpdate", "Keeper.EndOfFrame"));
}

TEST_F(EngineSceneLoad, KeptAndHiddenObjectsSurviveRepeatedLoads) {
    OpenA();
    const engine::Handle<engine::GameObject> keeper(m_keeper->GetGameObject());
    const engine::Handle<engine::GameObject> keeperChild(m_keeperChild);
    const engine::Handle<engine::GameObject> hidden(m_hidden->GetGameObject());
    // Begins with A open, so B is loaded, replaced and loaded again. The journal is not emptied in
    // between: at the end it holds two B1.Awake but one B1.OnDestroy, as the second B1 is still
    // alive.
    for (const char* scene : {"B", "A", "B"}) {
        World().RequestSceneLoad(scene);
        Step();
        EXPECT_EQ(World().ActiveScene().Name(), scene);
        EXPECT_TRUE(keeper && keeperChild && hidden) << "after loading " << scene;
    }
    EXPECT_EQ(World().ObjectCount(), 5u); // the three kept, B1 and B2
    const std::vector<std::string> journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Keeper.OnDestroy"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Hidden.OnDestroy"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B1.Awake"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B1.OnDestroy"), 1);
}

// An object keeps the scene of its root; taken off a kept parent, it stays with the kept
// objects instead of pointing at the scene that was loaded when it was made.
TEST_F(EngineSceneLoad, AChildTakenOffAKeptParentAfterALoadBelongsToALiveScene) {
    OpenA();
    World().RequestSceneLoad("B");
    Step();

    // Detached only after B has replaced A, the scene that was active when this child was made.
    m_keeperChild->GetTransform().SetParent(nullptr);

    EXPECT_EQ(m_keeperChild->GetScene(), &World().PersistentScene());
    const engine::Handle<engine::GameObject> child(m_keeperChild);
    // The second load is the real proof: were the child counted as part of B, it would be
    // destroyed along with it.
    World().RequestSceneLoad("A");
    Step();
    EXPECT_TRUE(child);
}

} // namespace
} // namespace enginetest
