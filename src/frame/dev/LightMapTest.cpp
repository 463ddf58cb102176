/*
 * Turns a list of textures into light maps and switches them on and off through two buttons on the
 * UI canvas. Load must fill Textures before Awake runs, because Awake copies them into the light
 * map list and then builds the buttons. The buttons call back into this object, so their panel is
 * destroyed together with it.
 */
#include "frame/dev/LightMapTest.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiRoot.h"

#include <string>

namespace {

// The buttons sit in the canvas's top-left corner, over every screen of the game.
constexpr int ButtonsDepth = 1000;
const glm::vec2 ButtonSize{240.0f, 110.0f};
// Measured from the canvas's centre: 160 units in from the left edge and 100 down from the top.
const glm::vec2 FirstButton{-engine::UiRoot::DesignWidth * 0.5f + 160.0f,
                            engine::UiRoot::DesignHeight * 0.5f - 100.0f};

} // namespace

void LightMapTest::Load(const engine::FieldReader& fields) {
    Textures.clear();
    for (const std::string& path : fields.GetOr<std::vector<std::string>>("Textures", {})) {
        Textures.push_back(Services().Resources.LoadTexture(path));
    }
}

void LightMapTest::Awake() {
    m_lightmaps.clear();
    for (const std::shared_ptr<engine::Texture>& texture : Textures) {
        m_lightmaps.push_back({texture});
    }
    MakeButtons();
}

void LightMapTest::OnDestroy() {
    // The handle comes back empty if no panel was made or it has already gone.
    if (engine::GameObject* buttons = m_buttons.Get()) {
        buttons->GetWorld().Destroy(buttons);
    }
}

void LightMapTest::Show() {
    // The own list stays filled, so "show" works again after "hide".
    Services().RenderSettings.Lightmaps = m_lightmaps;
}

void LightMapTest::Hide() {
    Services().RenderSettings.Lightmaps.clear();
}

void LightMapTest::MakeButtons() {
    engine::World& world = GetGameObject()->GetWorld();
    engine::UiRoot* root = engine::UiRoot::Main(world);
    // Without a UI root the script still works through Show and Hide; an existing panel is not
    // made twice.
    if (!root || m_buttons) {
        return;
    }
    engine::GameObject* panel = world.CreateGameObject("LightMapTest", root->GetTransform());
    panel->AddComponent<engine::Panel>()->SetDepth(ButtonsDepth);
    m_buttons = panel;
    const struct {
        const char* Name;
        void (LightMapTest::*Press)();
    } buttons[] = {{"show", &LightMapTest::Show}, {"hide", &LightMapTest::Hide}};
    glm::vec2 at = FirstButton;
    for (const auto& button : buttons) {
        const char* name = button.Name;
        void (LightMapTest::*press)() = button.Press;
        engine::GameObject* object = world.CreateGameObject(name, &panel->GetTransform());
        object->GetTransform().SetLocalPosition({at, 0.0f});
        auto* label = object->AddComponent<engine::Label>();
        label->SetSize(ButtonSize);
        label->SetText(name);
        object->AddComponent<engine::BoxCollider2D>()->SetSize(ButtonSize);
        // The member pointer is captured by value because the loop's variables are gone by the
        // time of a click.
        object->AddComponent<engine::Button>()->SetOnClick(
            [this, press](engine::GameObject&) { (this->*press)(); });
        // Moves on by the width plus a gap of 20, so the second button stands 260 units to the
        // right.
        at.x += ButtonSize.x + 20.0f;
    }
}
