// Buttons: the enabled, pressed and disabled looks on the button's widget and its
// target child, no click while disabled, the callbacks in order, a replaced click
// listener, and a button built from a layout file.
#include "UiInputFixture.h"
#include "engine/assets/SceneBuilder.h"

#include <ostream>

namespace {

using enginetest::TakeJournal;
using Lines = std::vector<std::string>;

// Builds buttons, sends touches at them and checks two results: the colours of the button's own
// widget and its target child, and the lines that callbacks push into a shared journal. A look is
// the widget's normal colour multiplied by the tint of the current state, with the disabled tint
// winning over the pressed one. Taking the journal also empties it, so each check covers what
// happened since the one before. Most tests start from a layout file whose button is set up, given
// a click listener and stepped once before it is touched.
void ExpectColor(const engine::Widget& widget, const glm::vec4& expected, const char* when) {
    const glm::vec4 c = widget.Color();
    EXPECT_NEAR(c.x, expected.x, 1e-4f) << when;
    EXPECT_NEAR(c.y, expected.y, 1e-4f) << when;
    EXPECT_NEAR(c.z, expected.z, 1e-4f) << when;
    EXPECT_NEAR(c.w, expected.w, 1e-4f) << when;
}

class ButtonTest : public uitest::UiInputTest {
protected:
    // A button built from a layout, its label child tinted along with it.
    engine::Button* FromLayout(bool enabled) {
        // The enabled flag is spliced in as JSON text, so the button's starting state comes from
        // the layout and not from a later SetEnabled call. "Target" names the child that is tinted
        // together with the face.
        WriteContent("Layouts/Pad.json", R"({"Name": "PlayButton", "Components": [
            {"Type": "Box", "Size": [200, 100], "Color": [1, 0.8, 0.6, 0.9]},
            {"Type": "BoxCollider2D", "Size": [200, 100]},
            {"Type": "Button", "IsEnabled": )" +
                                             std::string(enabled ? "true" : "false") + R"(,
             "PressedColor": [0.5, 0.5, 0.5, 1], "DisabledColor": [0.25, 0.25, 0.25, 1], "Target": "Label"}],
          "Children": [{"Name": "Label", "Components": [{"Type": "Box", "Color": [0.4, 1, 1, 1]}]}]})");
        engine::GameObject* object = engine::SceneBuilder::Instantiate(
            World(), Engine().GetResources(), "Layouts/Pad", &Root()->GetTransform());
        auto* button = object->GetComponent<engine::Button>();
        // The listener goes on before the step and before any touch, so an empty journal later
        // means that no click was delivered.
        button->SetOnClick(
            [](engine::GameObject& o) { enginetest::Journal().push_back(o.Name() + ".Click"); });
        Step();
        return button;
    }
    engine::Widget& Face(engine::Button* b) { return *b->GetGameObject()->GetComponent<engine::Widget>(); }
    engine::Widget& Label(engine::Button* b) {
        return *b->GetGameObject()->FindChild("Label")->GetComponent<engine::Widget>();
    }
    void SetUp() override {
        UiInputTest::SetUp();
        // The layout names the type "Box", so it must be registered before FromLayout instantiates
        // the file.
        engine::ComponentRegistry::Register<uitest::Box>("Box");
    }
};

TEST_F(ButtonTest, DisabledButtonGetsNoClickAndShowsItsDisabledColour) {
    engine::Button* button = FromLayout(false);
    EXPECT_FALSE(button->IsEnabled());
    // Worked from the layout: (1, 0.8, 0.6) * 0.25 = (0.25, 0.2, 0.15), and alpha is 0.9 * 1. The
    // label's red is 0.4 * 0.25 = 0.1.
    ExpectColor(Face(button), {0.25f, 0.2f, 0.15f, 0.9f},
                "disabled face: its colour times the tint, alpha kept");
    ExpectColor(Label(button), {0.1f, 0.25f, 0.25f, 1.0f}, "disabled label");

    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), Lines{});

    button->SetEnabled(true);
    // The original colour must come back exactly; dividing or tinting the already tinted colour
    // again would drift away from it.
    ExpectColor(Face(button), {1.0f, 0.8f, 0.6f, 0.9f}, "enabled again: the normal colour");
    ExpectColor(Label(button), {0.4f, 1.0f, 1.0f, 1.0f}, "enabled label");
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), Lines{"PlayButton.Click"});
}

TEST_F(ButtonTest, PressedColourShowsWhileTheFingerIsDown) {
    engine::Button* button = FromLayout(true);
    Down({0, 0});
    EXPECT_TRUE(button->IsPressed());
    ExpectColor(Face(button), {0.5f, 0.4f, 0.3f, 0.9f}, "pressed");
    ExpectColor(Label(button), {0.2f, 0.5f, 0.5f, 1.0f}, "pressed label");

    // Disabling in the middle of a press replaces the pressed look at once, without waiting for
    // the finger to lift.
    button->SetEnabled(false);
    ExpectColor(Face(button), {0.25f, 0.2f, 0.15f, 0.9f}, "disabled while held");
    Up({0, 0});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(TakeJournal(), Lines{}) << "disabled before the finger lifted: no click";
    ExpectColor(Face(button), {0.25f, 0.2f, 0.15f, 0.9f}, "still disabled after release");
}

TEST_F(ButtonTest, AFadeOnTheFaceSurvivesTheLookChanges) {
    engine::Button* button = FromLayout(true);
    // The layout gave the face an alpha of 0.9. If a look change wrote back the whole stored
    // colour, the fade to 0.3 would be lost on the way through disabled and enabled.
    Face(button).SetAlpha(0.3f);
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_FLOAT_EQ(Face(button).Alpha(), 0.3f);
}

TEST_F(ButtonTest, ARecolouredFaceBecomesTheNormalLookOnceRefreshed) {
    engine::Button* button = FromLayout(true);
    Face(button).SetColor({0.2f, 0.4f, 0.8f, 1.0f});
    // Called while the button is enabled and not pressed, so the colour on the face is an untinted
    // one. The disabled look then starts from it: (0.2, 0.4, 0.8) * 0.25 = (0.05, 0.1, 0.2).
    button->RefreshNormalColors();
    button->SetEnabled(false);
    ExpectColor(Face(button), {0.05f, 0.1f, 0.2f, 1.0f}, "disabled tint over the new colour");
    button->SetEnabled(true);
    ExpectColor(Face(button), {0.2f, 0.4f, 0.8f, 1.0f}, "the new colour restored");
}

TEST_F(ButtonTest, AButtonHiddenMidPressComesBackUnpressedAndCallsNothingOnRelease) {
    engine::Button* button = FromLayout(true);
    button->SetOnPointerUp([](engine::GameObject& o) { enginetest::Journal().push_back(o.Name() + ".Up"); });
    Down({0, 0});
    // The object goes inactive between touch down and touch up. The release then finds it hidden,
    // and the press has to be forgotten rather than finished when the object returns.
    button->GetGameObject()->SetActive(false);
    Up({0, 0});
    button->GetGameObject()->SetActive(true);
    EXPECT_FALSE(button->IsPressed());
    ExpectColor(Face(button), {1.0f, 0.8f, 0.6f, 0.9f}, "the normal look");
    EXPECT_EQ(TakeJournal(), Lines{});
    // A full tap afterwards shows that the dropped press left nothing behind: release and click
    // both arrive, once each.
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), (Lines{"PlayButton.Up", "PlayButton.Click"}));
}

TEST_F(ButtonTest, CallbacksComeInPressOrderAndAClickListenerReplacesTheLastOne) {
    engine::Button* button = MakeButton("Ok", nullptr, {0, 0});
    // Makes a listener that writes the object's name and the given word. Capturing the bare
    // pointer is fine because string literals live as long as the program.
    const auto note = [](const char* what) {
        return [what](engine::GameObject& o) { enginetest::Journal().push_back(o.Name() + "." + what); };
    };
    button->SetOnPointerDown(note("Down"));
    button->SetOnPointerUp(note("Up"));
    button->SetOnPress([](engine::GameObject& o, bool pressed) {
        enginetest::Journal().push_back(o.Name() + (pressed ? ".Press(true)" : ".Press(false)"));
    });
    button->SetOnClick(note("FirstListener"));
    button->SetOnClick(note("SecondListener"));
    Step();

    Tap({0, 0});
    // The single-purpose callback comes before the press callback on both edges, and the click
    // comes last, after the button has been released. FirstListener is absent because SetOnClick
    // holds one listener.
    EXPECT_EQ(TakeJournal(),
              (Lines{"Ok.Down", "Ok.Press(true)", "Ok.Up", "Ok.Press(false)", "Ok.SecondListener"}));

    button->SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), Lines{}) << "a disabled button hears nothing";
}

TEST_F(ButtonTest, ASwitchedOffComponentHearsNothingButItsObjectStillBlocksTheTouch) {
    engine::Button* below = MakeButton("Below", nullptr, {0, 0});
    engine::Button* above = MakeButton("Above", AddPanel("Top", nullptr, 1)->GetGameObject(), {0, 0});
    // The cast reaches the component's own switch, which Button's SetEnabled hides by name. The
    // two flags are separate: this one stops the component, the button's one governs clicks and
    // the disabled look.
    static_cast<engine::Behaviour*>(above)->SetEnabled(false);
    Step();
    // Both buttons lie under this point. An empty journal means that Above stayed silent and also
    // that the touch did not fall through to Below.
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), Lines{});
    EXPECT_TRUE(above->IsEnabled()) << "the component's flag is not the button's";
    (void)below;
}

} // namespace
