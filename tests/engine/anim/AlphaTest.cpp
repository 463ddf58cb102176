// Alpha tweens and alpha curves drive the widget or the panel on their object.
#include "AnimFixture.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/core/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <functional>
#include <gtest/gtest.h>

namespace enginetest {
namespace {

// Adds nothing to Widget; it gives the tests a component of their own to attach and fade.
class Swatch final : public engine::Widget {};

// Lets the same tests run on a widget and on a panel, which are read through different classes.
// The reader holds a plain pointer to the component, so it may be called only while the object
// lives.
struct AlphaCase {
    const char* Name;
    // Adds the faded component; returns a reader of its alpha.
    std::function<std::function<float()>(engine::GameObject&)> Add;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const AlphaCase& c, std::ostream* os) {
    *os << c.Name;
}

class EngineAlpha : public AnimTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(EngineAlpha, ATweenFadesIt) {
    engine::GameObject* object = World().CreateGameObject("Faded");
    const std::function<float()> alpha = GetParam().Add(*object);
    auto* tween = object->AddComponent<engine::TweenAlpha>();
    tween->From = 1.0f;
    tween->To = 0.0f;
    tween->PlayForward();
    // Three frames of 0.25 s take the fade three quarters of the way from 1 to 0, leaving 0.25.
    Step(3);
    EXPECT_FLOAT_EQ(alpha(), 0.25f);
    // Reversing goes on from where the tween stands, so one frame back gives 0.5 and not a jump to
    // an end.
    tween->PlayReverse();
    Step();
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
}

TEST_P(EngineAlpha, ACurveFadesItOnAChild) {
    WriteContent("Animators/Fade.json", R"({"States": [{"Name": "In", "Length": 1, "Curves": [
        {"Path": "Face", "Property": "Alpha", "Keys": [{"Time": 0, "Value": 0}, {"Time": 1, "Value": 1}]}]}]})");
    // The animator sits on the parent, and the curve's path "Face" finds the child by name.
    engine::GameObject* screen = World().CreateGameObject("Screen");
    const std::function<float()> alpha =
        GetParam().Add(*World().CreateGameObject("Face", &screen->GetTransform()));
    auto* animator = screen->AddComponent<engine::Animator>();
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator->SetController("Animators/Fade");
    // With game time stopped, only an animator on unscaled time can advance. Three frames reach
    // 0.75 s, and the curve from 0 to 1 gives the same number.
    Engine().GetTime().SetScale(0.0f);
    Step(3);
    EXPECT_FLOAT_EQ(alpha(), 0.75f);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, EngineAlpha,
    ::testing::Values(AlphaCase{"Widget",
                                [](engine::GameObject& object) -> std::function<float()> {
                                    auto* widget = object.AddComponent<Swatch>();
                                    return [widget] { return widget->Alpha(); };
                                }},
                      AlphaCase{"Panel",
                                [](engine::GameObject& object) -> std::function<float()> {
                                    auto* panel = object.AddComponent<engine::Panel>();
                                    return [panel] { return panel->Alpha(); };
                                }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AnimTest, AnAlphaTweenWithNothingToFadeLogsOnce) {
    engine::GameObject* object = World().CreateGameObject("Bare");
    auto* tween = object->AddComponent<engine::TweenAlpha>();
    // Looping keeps the tween running, so it misses its target on each of the three frames, yet
    // one message is expected.
    tween->Style = engine::TweenStyle::Loop;
    tween->PlayForward();
    Step(3);
    EXPECT_EQ(engine::Log::Count("finds no widget or panel"), 1u);
}

} // namespace
} // namespace enginetest
