/*
 * Turns hub targets into taps and reads the screens back. Island, machine and animal taps each
 * work out a world point and hand it to TapWorld, which projects it through the orbit rig's camera
 * as it stands in that frame. A tap made while the camera still moves therefore aims at a passing
 * view, which is why WaitFor spends extra frames after the state has changed. Lookups through Must
 * throw with the name of what is missing.
 */
#include "support/HubPlayer.h"

#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "hub/EduManager.h"
#include "support/GameHarness.h"
#include "support/HubViews.h"
#include "support/Must.h"
#include "support/ScreenTaps.h"
#include "ui/UiManager.h"

#include <cctype>

namespace {

// Frames the hub camera takes to ease into a new view.
constexpr int SettleFrames = 240;

EduState HubState() {
    return GameContext::Current().Get<EduStateManager>().State;
}

} // namespace

void HubPlayer::TapWorld(const glm::vec3& at) {
    const engine::Camera& camera = *m_game.World().FindObjectOfType<engine::OrbitCameraRig>()->GetCamera();
    const glm::vec3 screen = camera.WorldToScreenPoint(at);
    TapScreen(m_game.Engine(), {screen.x, screen.y});
}

void HubPlayer::TapIsland(int island) {
    TapWorld(hubviews::PositionOf(m_game.World(), hubviews::IslandObject(island)));
}

void HubPlayer::TapMachine(int island) {
    const engine::GameObject& object =
        Must(m_game.World().Find(hubviews::IslandObject(island)), hubviews::IslandObject(island));
    const engine::Transform& machine = Must(object.FindChild("VendingMachine"), "the machine").GetTransform();
    // The aim point is lifted off the machine's origin by one unit times its world scale: at scale
    // 2 it lies 2 units up.
    TapWorld(machine.Position() + glm::vec3(0.0f, 1.0f, 0.0f) * machine.LossyScale().y);
}

void HubPlayer::TapAnimal(int characterId) {
    const engine::Transform& slot =
        Must(EduManager::Find()->GetCharacterTransform(characterId), "the animal's slot");
    TapWorld(slot.Position() + glm::vec3(0.0f, 0.5f, 0.0f) * slot.LossyScale().y);
}

bool HubPlayer::Tap(std::string_view button, int frames) {
    return TapButtonWhenShown(m_game.Engine(), button, frames);
}

bool HubPlayer::BackToWholeHub() {
    // At most four presses, each followed by 60 frames (240 / 4). If the hub is already at Level0,
    // nothing is pressed and WaitFor just lets the camera settle.
    for (int step = 0; step < 4 && HubState() != EduState::Level0; ++step) {
        if (!Tap("BackButton")) {
            return false;
        }
        m_game.Step(SettleFrames / 4);
    }
    return WaitFor(EduState::Level0);
}

bool HubPlayer::WaitFor(EduState state, int frames) {
    for (int i = 0; i < frames && HubState() != state; ++i) {
        m_game.Step();
    }
    // The loop also ends when the frames run out, so the state is checked again.
    if (HubState() != state) {
        return false;
    }
    m_game.Step(SettleFrames);
    return true;
}

std::string HubPlayer::HubText(const std::string& path) const {
    const engine::GameObject* root = UiManager::Instance()->GetGameObject()->FindChild("UI Root");
    const engine::GameObject& part = Must(root->FindChild(path), path);
    return Must(part.GetComponent<engine::Label>(), path).Text();
}

// Stops at the first character after the digits, so "1,200" reads 1, and a minus sign is skipped,
// so "-5" reads 5.
int HubPlayer::NumberIn(std::string_view text) {
    int value = -1;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
        } else if (value >= 0) {
            break;
        }
    }
    return value;
}
