// The bases of the hub screen's parts and of the run display's panels: a part collects
// the tweens of its base object's children in child order and is shown or hidden by an
// offset; a panel starts hidden and switches its object with its shown state.
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenScale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/BareGame.h"
#include "ui/UguiPanel.h"
#include "ui/UiSubLayer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Drives the two bases through small subclasses and checks what they did to their objects. The
// sub-layer tests feed offsets to UpdateShowState and read the Show and Hide calls back from a
// log, then compare the tweens gathered from a small object tree with the expected list. The panel
// test switches the object directly between calls, so a call that does nothing can be told from
// one that repeats the switch.
class RecordingSubLayer final : public UiSubLayer {
public:
    using UiSubLayer::UiSubLayer;
    void Show(float delayTime) override { Calls.push_back(delayTime); }
    // The shift of -100 keeps hides apart from shows in one list: UpdateShowState(-1.0f) must
    // record -101, while a show at 0.75 stays 0.75.
    void Hide(float delayTime) override { Calls.push_back(-100.0f + delayTime); }
    const std::vector<engine::Handle<engine::Tweener>>& Tweens() const { return m_tweenArray; }
    std::vector<float> Calls;
};

TEST(UiSubLayer, OffsetOfMinusOneOrBelowHidesZeroOrAboveShowsBetweenDoesNothing) {
    BareGame game;
    RecordingSubLayer part(nullptr);
    struct Case {
        float Offset;
        std::vector<float> Calls;
    };
    const Case cases[] = {
        {-0.5f, {}}, {-0.01f, {}}, {-1.0f, {-101.0f}}, {-3.0f, {-103.0f}}, {0.0f, {0.0f}}, {0.75f, {0.75f}},
    };
    for (const Case& c : cases) {
        part.Calls.clear();
        part.UpdateShowState(c.Offset);
        EXPECT_EQ(part.Calls, c.Calls) << c.Offset;
    }
}

TEST(UiSubLayer, CollectsTheTweensOfTheDirectChildrenInChildOrder) {
    BareGame game;
    engine::World& world = game.Engine().GetWorld();
    engine::GameObject* base = world.CreateGameObject("Part");
    // A tween on the base itself, which must stay out of the list, as must the grandchild's below.
    base->AddComponent<engine::TweenAlpha>();
    engine::GameObject* first = world.CreateGameObject("First", &base->GetTransform());
    engine::GameObject* second = world.CreateGameObject("Second", &base->GetTransform());
    // The second child gets its tween before the first does, so a list in order of creation would
    // fail the comparison.
    engine::Tweener* secondScale = second->AddComponent<engine::TweenScale>();
    engine::Tweener* firstAlpha = first->AddComponent<engine::TweenAlpha>();
    engine::Tweener* firstScale = first->AddComponent<engine::TweenScale>();
    world.CreateGameObject("Grandchild", &first->GetTransform())->AddComponent<engine::TweenAlpha>();

    const RecordingSubLayer part(&base->GetTransform());
    std::vector<engine::Tweener*> tweens;
    for (const auto& tween : part.Tweens()) {
        tweens.push_back(tween.Get());
    }
    EXPECT_EQ(tweens, (std::vector<engine::Tweener*>{firstAlpha, firstScale, secondScale}));
}

class TestPanel final : public UguiPanel {};

TEST(UguiPanel, StartsHiddenAndSwitchesItsObjectOnlyWhenItsStateChanges) {
    BareGame game;
    engine::GameObject* object = game.Engine().GetWorld().CreateGameObject("Panel");
    auto* panel = object->AddComponent<TestPanel>();
    panel->Init();
    EXPECT_FALSE(panel->IsShow());
    EXPECT_FALSE(object->ActiveSelf());
    panel->Show();
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(object->ActiveSelf());
    // Switched behind the panel's back: if Show acted again, the object would come back on.
    object->SetActive(false);
    panel->Show();
    EXPECT_FALSE(object->ActiveSelf()) << "already shown: nothing";
    panel->Hide();
    EXPECT_FALSE(panel->IsShow());
    object->SetActive(true);
    panel->Hide();
    EXPECT_TRUE(object->ActiveSelf()) << "already hidden: nothing";
}

} // namespace
