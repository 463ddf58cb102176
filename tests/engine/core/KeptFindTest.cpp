// The finds by component class: a class is found by every class it is (its own, a base, an
// interface) and by no other, whether or not it was made by MakeComponent; and the lists the
// world keeps of the objects holding a camera (or any kept class) answer the finds exactly as
// the walk over every object does, in the objects' creation order, through every change.
#include "engine/EngineFixture.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace enginetest {
namespace {

// An intermediate class, so that a find has to match through a base that is neither the
// component's own class nor Behaviour.
class Shape : public engine::Behaviour {};
class Circle final : public Shape {};
class Square final : public Shape {};
// Not a component at all, so a find by this class has to match on what the object's components
// also are.
class Touchable {
public:
    virtual ~Touchable() = default;
};
// Has two unrelated bases, so its Touchable part may lie at another address than the Button itself
// and a find must return the adjusted pointer.
class Button final : public engine::Behaviour, public Touchable {};
// Made with std::make_unique, so the world learns its class only when it is attached.
class MadeElsewhere final : public Shape {};

// Rides beside each camera; the world keeps no list of it, so its finds walk every object.
class Walked final : public engine::Behaviour {};
// Kept from the middle of a test on, to show a list starts with what is already there.
class KeptLate final : public engine::Behaviour {};

// Reduces a result to the names of the objects, so that lists of different component classes can
// be compared with each other. Order is kept, because order is part of what the tests check.
template <class T>
std::vector<std::string> Names(const std::vector<T*>& found) {
    std::vector<std::string> names;
    for (const T* t : found) {
        names.push_back(t->GetGameObject()->Name());
    }
    return names;
}

using Names_ = std::vector<std::string>;

// "Object" holds two shapes and a button, "Squares" a single square. The checks mix matches by own
// class, base and interface with misses, since a wrongly kept "no" does as much harm as a wrongly
// kept "yes".
TEST_F(EngineTest, AComponentIsFoundByEveryClassItIsAndByNoOther) {
    engine::GameObject* object = World().CreateGameObject("Object");
    Circle* circle = object->AddComponent<Circle>();
    Button* button = object->AddComponent<Button>();
    // This overload takes a finished component and its name and returns a base pointer, so the
    // cast restores the real class for the comparisons below.
    auto* elsewhere =
        static_cast<MadeElsewhere*>(object->AddComponent(std::make_unique<MadeElsewhere>(), "MadeElsewhere"));
    engine::GameObject* squares = World().CreateGameObject("Squares");
    Square* square = squares->AddComponent<Square>();
    // Twice: the first ask of each pair learns the answer, the second reads what was kept.
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask == 0 ? "first ask" : "second ask");
        // Two of the object's components are shapes; a find for one component returns the one
        // added first.
        EXPECT_EQ(object->GetComponent<Shape>(), circle);
        EXPECT_EQ(object->GetComponent<Circle>(), circle);
        EXPECT_EQ(object->GetComponent<MadeElsewhere>(), elsewhere);
        EXPECT_EQ(object->GetComponent<Square>(), nullptr);
        // The cast gives the address of the Touchable part, which is what the find returns.
        EXPECT_EQ(object->GetComponent<Touchable>(), static_cast<Touchable*>(button));
        // All three components are behaviours, so this too comes down to the order in which they
        // were added.
        EXPECT_EQ(object->GetComponent<engine::Behaviour>(), circle);
        EXPECT_EQ(squares->GetComponent<Shape>(), square);
        EXPECT_EQ(squares->GetComponent<Circle>(), nullptr);
        EXPECT_EQ(squares->GetComponent<Touchable>(), nullptr);
        std::vector<Shape*> shapes;
        object->GetComponentsInChildren(shapes);
        // Unlike the world's finds, this collects each match on the object, in the order added,
        // and passes over the button.
        EXPECT_EQ(shapes, (std::vector<Shape*>{circle, elsewhere}));
        // One entry per object, though "Object" holds two shapes: the world's find takes a single
        // match from each holder.
        EXPECT_EQ(Names(World().FindObjectsOfType<Shape>()), (Names_{"Object", "Squares"}));
        // The older object holds shapes but no square, so the search has to go on to the next one.
        EXPECT_EQ(World().FindObjectOfType<Square>(), square);
    }
}

// Build brings about one kind of change, and the remaining fields say which objects the finds must
// then name. An empty Main means that no main camera is expected.
struct KeptFindCase {
    const char* Name;
    // Builds the world; `mark` puts a camera, a circle (kept as a shape) and their walked twin
    // on an object.
    std::function<void(engine::World&, const std::function<engine::Camera*(engine::GameObject*)>& mark)>
        Build;
    // The expected names in order, for active objects only here and with inactive ones included in
    // the next field.
    Names_ Active;
    Names_ WithInactive;
    const char* Main;
    friend void PrintTo(const KeptFindCase& c, std::ostream* os) { *os << c.Name; }
};

// The same body runs for each case, so a new kind of change to the world needs only a new row in
// the table below.
class WorldKeptFind : public EngineTest, public ::testing::WithParamInterface<KeptFindCase> {};

TEST_P(WorldKeptFind, AnswersAsTheWalkOverEveryObject) {
    // Called before Build, so the shape list has to follow the changes as they happen instead of
    // being filled from the finished world. Circles go into it through their base class.
    World().KeepHoldersOf<Shape>();
    // Adds all three components together, so the three finds must name the same objects. The
    // camera is returned so that a case can disable or destroy it.
    const auto mark = [](engine::GameObject* object) {
        object->AddComponent<Walked>();
        object->AddComponent<Circle>();
        return object->AddComponent<engine::Camera>();
    };
    GetParam().Build(World(), mark);
    // Asks once right after Build, when a requested destruction may still be pending, and again
    // after a frame has freed what was marked. The answers must be the same both times.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame == 0 ? "as built" : "a frame later");
        for (const bool includeInactive : {false, true}) {
            SCOPED_TRACE(includeInactive ? "with inactive" : "active only");
            const Names_ kept = Names(World().FindObjectsOfType<engine::Camera>(includeInactive));
            // Walked has no kept list, so its find visits every object and serves as the reference
            // for the two kept ones.
            EXPECT_EQ(kept, Names(World().FindObjectsOfType<Walked>(includeInactive)));
            EXPECT_EQ(kept, Names(World().FindObjectsOfType<Shape>(includeInactive)));
            // The fixed names catch the case where the kept lists and the walk agree but are both
            // wrong.
            EXPECT_EQ(kept, includeInactive ? GetParam().WithInactive : GetParam().Active);
            // The find for a single component must agree with the front of the list, or give null
            // when the list is empty.
            const engine::Camera* first = World().FindObjectOfType<engine::Camera>(includeInactive);
            EXPECT_EQ(first ? first->GetGameObject()->Name() : "", kept.empty() ? "" : kept.front());
        }
        // The main camera follows stricter rules than the finds, as the disabled cases show, so
        // each row states it separately.
        const engine::Camera* main = engine::Camera::Main(World());
        EXPECT_EQ(main ? main->GetGameObject()->Name() : "", GetParam().Main);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldKeptFind,
    ::testing::Values(KeptFindCase{"Added",
                                   [](engine::World& w, const auto& mark) { mark(w.CreateGameObject("A")); },
                                   {"A"},
                                   {"A"},
                                   "A"},
                      KeptFindCase{"Disabled",
                                   [](engine::World& w, const auto& mark) {
                                       // Disabling the camera does not hide it from the finds,
                                       // which go by the object's activity, so A stays in both
                                       // lists. Only the main camera moves on to B.
                                       mark(w.CreateGameObject("A"))->SetEnabled(false);
                                       mark(w.CreateGameObject("B"));
                                   },
                                   {"A", "B"},
                                   {"A", "B"},
                                   "B"},
                      KeptFindCase{"OnAnInactiveObject",
                                   [](engine::World& w, const auto& mark) {
                                       engine::GameObject* a = w.CreateGameObject("A");
                                       mark(a);
                                       // Deactivated after its components were added, so the kept
                                       // list must not drop A for good: it has to come back, ahead
                                       // of B, once inactive objects are asked for.
                                       a->SetActive(false);
                                       mark(w.CreateGameObject("B"));
                                   },
                                   {"B"},
                                   {"A", "B"},
                                   "B"},
                      KeptFindCase{"UnderAnInactiveParent",
                                   [](engine::World& w, const auto& mark) {
                                       engine::GameObject* parent = w.CreateGameObject("Parent");
                                       mark(w.CreateGameObject("Child", &parent->GetTransform()));
                                       // The child's own flag stays on. Its activity changes
                                       // through the parent, which holds none of the marked
                                       // components.
                                       parent->SetActive(false);
                                   },
                                   {},
                                   {"Child"},
                                   ""},
                      KeptFindCase{"ObjectDestroyedThisFrame",
                                   [](engine::World& w, const auto& mark) {
                                       mark(w.CreateGameObject("A"));
                                       mark(w.CreateGameObject("B"));
                                       // Only marked at this point, so on the first pass A still
                                       // exists and the finds must leave it out by themselves,
                                       // even with inactive objects included.
                                       w.Destroy(w.Find("A"));
                                   },
                                   {"B"},
                                   {"B"},
                                   "B"},
                      KeptFindCase{"ParentFreedThenANewOne",
                                   [](engine::World& w, const auto& mark) {
                                       mark(w.CreateGameObject("A"));
                                       engine::GameObject* b = w.CreateGameObject("B");
                                       mark(b);
                                       mark(w.CreateGameObject("BChild", &b->GetTransform()));
                                       w.Destroy(b);
                                       // Frees at once instead of at the end of a frame. BChild
                                       // goes with its parent, so two holders leave the lists
                                       // together, and C, created next, may take over one of the
                                       // freed places but must still be listed after A.
                                       w.DestroyMarked();
                                       mark(w.CreateGameObject("C"));
                                   },
                                   {"A", "C"},
                                   {"A", "C"},
                                   "A"},
                      KeptFindCase{"AddedToAnOlderObjectAfterAFree",
                                   [](engine::World& w, const auto& mark) {
                                       engine::GameObject* a = w.CreateGameObject("A");
                                       mark(w.CreateGameObject("B"));
                                       mark(w.CreateGameObject("C"));
                                       w.Destroy(w.Find("B"));
                                       w.DestroyMarked();
                                       // A is older than B and C but gets its components last,
                                       // after one holder has been freed. Adding it to the end of
                                       // the list would give C, A, while the expected order goes
                                       // by the objects' creation: A, C.
                                       mark(a);
                                   },
                                   {"A", "C"},
                                   {"A", "C"},
                                   "A"},
                      KeptFindCase{"BuildDiscarded",
                                   [](engine::World& w, const auto& mark) {
                                       mark(w.CreateGameObject("A"));
                                       w.BeginLoading();
                                       mark(w.CreateGameObject("Discarded"));
                                       // Drops what was created since BeginLoading, so the holder
                                       // built in between must leave the lists again, while A from
                                       // before it stays.
                                       w.DiscardLoading();
                                       mark(w.CreateGameObject("B"));
                                   },
                                   {"A", "B"},
                                   {"A", "B"},
                                   "A"},
                      KeptFindCase{"ComponentsDestroyedOnALiveObject",
                                   [](engine::World& w, const auto& mark) {
                                       engine::GameObject* a = w.CreateGameObject("A");
                                       // Destroys the three components one by one and leaves the
                                       // object alive, so A must leave the lists although no
                                       // object was freed. Removing only the camera would make the
                                       // lists disagree.
                                       w.Destroy(mark(a));
                                       w.Destroy(a->GetComponent<Walked>());
                                       w.Destroy(a->GetComponent<Circle>());
                                       w.DestroyMarked();
                                       mark(w.CreateGameObject("B"));
                                   },
                                   {"B"},
                                   {"B"},
                                   "B"},
                      KeptFindCase{"AfterASceneUnload",
                                   [](engine::World& w, const auto& mark) {
                                       mark(w.CreateGameObject("Gone"));
                                       engine::GameObject* kept = w.CreateGameObject("Kept");
                                       mark(kept);
                                       // Keeps this object through the scene change below, which
                                       // takes "Gone" away. One holder leaves, one stays and a new
                                       // one joins, and the kept one remains first.
                                       w.DontDestroyOnLoad(kept);
                                       w.ReplaceActiveScene("Next");
                                       mark(w.CreateGameObject("New"));
                                   },
                                   {"Kept", "New"},
                                   {"Kept", "New"},
                                   "Kept"},
                      KeptFindCase{"Hidden",
                                   [](engine::World& w, const auto& mark) {
                                       engine::GameObject* a = w.CreateGameObject("A");
                                       mark(a);
                                       // Hidden objects are missing even when inactive ones are
                                       // included, and a camera on one is not taken as the main
                                       // camera either.
                                       a->SetHideFlags(engine::HideFlags::HideAndDontSave);
                                   },
                                   {},
                                   {},
                                   ""},
                      KeptFindCase{"TwoCamerasInTheObjectsCreationOrder",
                                   [](engine::World& w, const auto& mark) {
                                       engine::GameObject* first = w.CreateGameObject("First");
                                       engine::GameObject* second = w.CreateGameObject("Second");
                                       // Marked in the reverse of the order in which the objects
                                       // were created, so a list kept in the order the components
                                       // arrived would give Second, First.
                                       mark(second);
                                       mark(first);
                                   },
                                   {"First", "Second"},
                                   {"First", "Second"},
                                   "First"},
                      KeptFindCase{"TwoCamerasOnOneObject",
                                   [](engine::World& w, const auto& mark) {
                                       engine::GameObject* a = w.CreateGameObject("A");
                                       // The finds name A once although it holds two cameras. They
                                       // go by the first camera on the object, and here that one
                                       // is disabled, so no main camera is expected even though
                                       // the second is enabled.
                                       mark(a)->SetEnabled(false);
                                       mark(a);
                                   },
                                   {"A"},
                                   {"A"},
                                   ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// Finds the same class first by walking and then through a list begun halfway, and the switch must
// not show in the answers.
TEST_F(EngineTest, AKeptListStartsWithWhatTheWorldAlreadyHolds) {
    engine::GameObject* parent = World().CreateGameObject("Parent");
    World().CreateGameObject("Child", &parent->GetTransform())->AddComponent<KeptLate>();
    World().CreateGameObject("Other")->AddComponent<KeptLate>();
    // The parent gets its component last but was created first, so a list filled in the order of
    // adding would start with Child.
    parent->AddComponent<KeptLate>();
    const Names_ walked = Names(World().FindObjectsOfType<KeptLate>());
    // Asserted so that the walk's answer is known to be right before the kept list is measured
    // against it.
    ASSERT_EQ(walked, (Names_{"Parent", "Child", "Other"}));

    World().KeepHoldersOf<KeptLate>();
    // Nothing has changed since the walk, so the new list can be right only if it took in the
    // holders that were already there.
    EXPECT_EQ(Names(World().FindObjectsOfType<KeptLate>()), walked);
    // From here on the list has to be kept up to date: Late joins at the end, and Child, taken
    // from the middle, leaves without disturbing the order of the others.
    World().CreateGameObject("Late")->AddComponent<KeptLate>();
    World().Destroy(World().Find("Child"));
    Step();
    EXPECT_EQ(Names(World().FindObjectsOfType<KeptLate>()), (Names_{"Parent", "Other", "Late"}));
}

} // namespace
} // namespace enginetest
