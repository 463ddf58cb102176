/*
 * Steers a run by queuing at most one finger event per call of Steer. Target picks the nearest
 * animal ahead, or a coin if the style allows it, and gives its sideways offset from the leader.
 * Steer limits that offset to the permitted strip and turns it into a finger movement by inverting
 * the game's input formula. m_down and m_at remember the finger between calls, so a press, its
 * moves and its lift form one gesture.
 */
#include "support/RunSteering.h"

#include "course/item/CoinCollider.h"
#include "engine/Backend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/input/InputManager.h"
#include "run/state/RunStateManager.h"
#include "support/ScreenTaps.h"

#include <algorithm>
#include <cmath>

namespace {

engine::Backend& Device(engine::Engine& engine) {
    return engine.Device();
}

} // namespace

// Leaves z untouched when it returns false. m_coins is a member so that its storage can be reused
// from frame to frame.
bool RunSteering::CoinTarget(const glm::vec3& leader, float& z) {
    m_engine.GetWorld().FindObjectsOfType(m_coins);
    // Serves as both range limit and best distance so far: with 40, coins at 30 and 12 ahead bring
    // it down to 30 and then 12, and one at 50 is ignored.
    float nearest = m_style.LookAhead;
    bool found = false;
    for (const CoinCollider* coin : m_coins) {
        const glm::vec3 at = coin->GetTransform()->Position();
        const float ahead = at.x - leader.x;
        if (!coin->Taken() && ahead > 0.5f && ahead < nearest && at.y > -10.0f) {
            nearest = ahead;
            z = at.z - leader.z;
            found = true;
        }
    }
    return found;
}

bool RunSteering::Target(float& z) {
    const MainManager* main = m_engine.GetWorld().FindObjectOfType<MainManager>();
    if (!main || !main->Character || !main->Character->Controller.Transform) {
        return false;
    }
    CharacterManager& queue = *main->Character;
    const glm::vec3 leader = queue.Controller.Transform->Position();
    const std::vector<int>& members = queue.QueueList();
    float nearest = m_style.LookAhead;
    bool found = false;
    for (int no = 0; no < queue.ElementCache().Size(); ++no) {
        const CharacterElement* element = queue.ElementCache().GetCharacterElement(no);
        // Skips animals that are inactive or already run in the queue; otherwise the leader would
        // chase its own followers.
        if (!element || !element->Activity ||
            std::find(members.begin(), members.end(), element->Id) != members.end()) {
            continue;
        }
        const engine::Transform* body = element->ContainerObject.Transform();
        if (!body) {
            continue;
        }
        const glm::vec3 at = body->Position();
        const float ahead = at.x - leader.x;
        if (ahead > 0.5f && ahead < nearest && at.y > -10.0f) {
            nearest = ahead;
            z = at.z - leader.z;
            found = true;
        }
    }
    // Coins are searched when no animal qualified, so a distant animal still wins over a close
    // coin.
    return found || (m_style.FollowCoins && CoinTarget(leader, z));
}

void RunSteering::Press(glm::vec2 at) {
    QueueFinger(m_engine, engine::TouchPhase::Began, at);
    m_down = true;
    m_at = at;
}

void RunSteering::Steer() {
    const MainManager* main = m_engine.GetWorld().FindObjectOfType<MainManager>();
    float dz = 0.0f;
    // The null checks come first, so the run state is not asked for before the run's manager and
    // input exist.
    const bool playing =
        main && main->Input && RunStateManager::Current().Game->State == RunGameStateType::Play;
    const bool aimed = playing && Target(dz);
    if (aimed) {
        const float z = main->Character->Controller.Transform->Position().z;
        // Limits where the leader ends up, not the step: at z = 7 with a target 3 further and
        // KeepWithin 8, 10 becomes 8 and dz becomes 1.
        dz = std::clamp(z + dz, -m_style.KeepWithin, m_style.KeepWithin) - z;
    }
    if (!aimed || std::abs(dz) < 0.1f) {
        Lift();
        return;
    }
    const engine::Backend& device = Device(m_engine);
    const float width = static_cast<float>(device.ScreenWidth());
    // Low on the screen, clear of the run display's buttons.
    const glm::vec2 home(width * 0.5f, static_cast<float>(device.ScreenHeight()) * 0.3f);
    // The first frame just puts the finger down; movement starts with the next call, from this
    // point.
    if (!m_down) {
        Press(home);
        return;
    }
    // The leader moves by -(dt * dx) / unit * scale for a finger moved dx pixels.
    const InputConfig& config = main->Input->Config();
    const float drift = std::clamp(dz, -m_style.MaxDriftPerFrame, m_style.MaxDriftPerFrame);
    // The lower bound keeps the division below from hitting zero when a frame took no time.
    const float dt = std::max(engine::Time::DeltaTime(), 1e-3f);
    // With a unit of 100, a scale of 10 and dt of 0.02, for example, a drift of 0.1 needs dx =
    // -0.1 * 100 / 0.2 = -50 pixels.
    const float dx = -drift * config.XInputUnit / (dt * config.XInputScale);
    const glm::vec2 next(m_at.x + dx, m_at.y);
    // Near the screen's edge the finger lifts, and a later call presses again at the middle to
    // gain room for more movement.
    if (next.x < width * 0.1f || next.x > width * 0.9f) {
        Lift();
        return;
    }
    QueueFinger(m_engine, engine::TouchPhase::Moved, next);
    m_at = next;
}

// Does nothing when the finger is already up, so it may be called every frame.
void RunSteering::Lift() {
    if (m_down) {
        QueueFinger(m_engine, engine::TouchPhase::Ended, m_at);
        m_down = false;
    }
}
