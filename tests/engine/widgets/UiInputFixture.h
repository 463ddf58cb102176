// A UI canvas for the input tests: a headless engine with the input components
// registered, a root with the UI camera, and helpers that build panels and buttons
// and put fingers down, move and lift them at canvas points.
#pragma once

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerReceiver.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetInputComponents.h"

#include <string>

namespace uitest {

class Box final : public engine::Widget {};

// Notes every pointer call as "<object>.<Call>" in the engine test journal.
class PointerLog final : public engine::Behaviour, public engine::PointerReceiver {
public:
    explicit PointerLog(bool wantsDrag = false) : m_wantsDrag(wantsDrag) {}
    void OnPointerDown() override { Note("PointerDown"); }
    void OnPointerUp() override { Note("PointerUp"); }
    void OnPress(bool pressed) override { Note(pressed ? "Press(true)" : "Press(false)"); }
    void OnClick() override { Note("Click"); }
    bool WantsDrag() const override { return m_wantsDrag; }
    void OnDrag(const glm::vec2& delta) override { Dragged += delta; }
    void OnDragEnd() override { Note("DragEnd"); }

    glm::vec2 Dragged{0.0f};

private:
    void Note(const char* what) { enginetest::Journal().push_back(GetGameObject()->Name() + "." + what); }
    bool m_wantsDrag;
};

class UiInputTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterWidgetInputComponents();
        Device();
        m_root = World().CreateGameObject("UiRoot");
        m_root->AddComponent<engine::UiRoot>();
        engine::GameObject* cameraObject = Object("Camera", m_root);
        cameraObject->SetTag("UICamera");
        Camera = cameraObject->AddComponent<engine::UiCamera>();
    }

    engine::GameObject* Root() { return m_root; }
    engine::GameObject* Object(const std::string& name, engine::GameObject* parent, glm::vec2 at = {0, 0}) {
        engine::GameObject* object =
            World().CreateGameObject(name, &(parent ? parent : m_root)->GetTransform());
        object->GetTransform().SetLocalPosition({at, 0.0f});
        return object;
    }
    engine::Panel* AddPanel(const std::string& name, engine::GameObject* parent, int depth) {
        auto* panel = Object(name, parent)->AddComponent<engine::Panel>();
        panel->SetDepth(depth);
        return panel;
    }
    // An object with a widget and a hit area of one size.
    engine::GameObject* Hittable(const std::string& name, engine::GameObject* parent, glm::vec2 at,
                                 glm::vec2 size = {200, 200}) {
        engine::GameObject* object = Object(name, parent, at);
        object->AddComponent<Box>()->SetSize(size);
        object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return object;
    }
    // A button whose clicks write "<name>.Click" to the journal.
    engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, glm::vec2 at,
                               glm::vec2 size = {200, 200}) {
        auto* button = Hittable(name, parent, at, size)->AddComponent<engine::Button>();
        button->SetOnClick(
            [](engine::GameObject& o) { enginetest::Journal().push_back(o.Name() + ".Click"); });
        return button;
    }

    glm::vec2 ScreenSize() {
        return {static_cast<float>(Device().ScreenWidth()), static_cast<float>(Device().ScreenHeight())};
    }
    glm::vec2 ToScreen(glm::vec2 canvas) {
        return m_root->GetComponent<engine::UiRoot>()->CanvasToScreen(canvas, ScreenSize());
    }
    // Each queues one finger event at a canvas point and runs the frame.
    void Down(glm::vec2 canvas, int finger = 0) { Touch(finger, engine::TouchPhase::Began, canvas); }
    void MoveTo(glm::vec2 canvas, int finger = 0) { Touch(finger, engine::TouchPhase::Moved, canvas); }
    void Up(glm::vec2 canvas, int finger = 0) { Touch(finger, engine::TouchPhase::Ended, canvas); }
    void Tap(glm::vec2 canvas) {
        Down(canvas);
        Up(canvas);
    }
    // Down at `from`, then `steps` even moves to `to`, and up there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Up(to);
    }

    engine::UiCamera* Camera = nullptr;

private:
    void Touch(int finger, engine::TouchPhase phase, glm::vec2 canvas) {
        Device().QueueTouch(finger, phase, ToScreen(canvas));
        Step();
    }

    engine::GameObject* m_root = nullptr;
};

} // namespace uitest
