#include "support/ScriptedPlayer.h"

#include "course/obstacle/BullAi.h"
#include "data/DataManager.h"
#include "data/SettingData.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "frame/Util.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/RunStart.h"
#include "support/ScreenTaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

struct Hazard {
    TagType Tag;
    // Extra reach across the course: crabs scuttle sideways.
    float Reach;
};

// The colliders that knock a character out of the queue.
constexpr std::array<Hazard, 15> Hazards = {{
    {TagType::Crab, 1.5f},
    {TagType::Bull, 0.5f},
    {TagType::Meteor, 0.5f},
    {TagType::Magma, 0.0f},
    {TagType::Mammoth, 0.5f},
    {TagType::Shark, 0.5f},
    {TagType::Chomper, 0.5f},
    {TagType::WaterHole, 0.0f},
    {TagType::RockS, 0.0f},
    {TagType::RockM, 0.0f},
    {TagType::RockL, 0.0f},
    {TagType::RockX, 0.0f},
    {TagType::SkeletonsBody, 0.0f},
    {TagType::SpecialItemBomb, 0.0f},
    {TagType::GroundEdge, 0.0f},
}};

// What the player runs for when its lane lets it: caged animals to join the queue, treats
// and boxes.
constexpr std::array<TagType, 6> PickUps = {TagType::CharacterCageUnfinded,
                                            TagType::CharacterCageFinded,
                                            TagType::Item,
                                            TagType::BoxItem,
                                            TagType::Meat,
                                            TagType::SpecialItem};

bool IsPickUp(const engine::Collider& collider) {
    return std::any_of(PickUps.begin(), PickUps.end(),
                       [&](TagType tag) { return Util::TagCompare(collider, tag); });
}

const Hazard* HazardOf(const engine::Collider& collider) {
    for (const Hazard& hazard : Hazards) {
        if (Util::TagCompare(collider, hazard.Tag)) {
            return &hazard;
        }
    }
    return nullptr;
}

// Pooled objects put away wait far below the ground.
constexpr float PutAwayBelow = -20.0f;
// Metres behind the leader a hazard still matters (the leader's own body).
constexpr float Behind = 2.0f;
// The finger stays this far from the screen's sides; nearer, it lifts and starts again.
constexpr float ScreenInset = 120.0f;

// The player plays only in the run scene, where the run's driver is.
CharacterManager& Queue() {
    MainManager* run = MainManager::Find();
    if (!run) {
        throw std::logic_error("the scripted player plays only in a run scene");
    }
    return *run->Character;
}

// Sorts and merges `spans` in place.
void Merge(std::vector<ScriptedPlayer::Span>& spans) {
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.Low < b.Low; });
    std::size_t kept = 0;
    for (const auto& span : spans) {
        if (kept > 0 && span.Low <= spans[kept - 1].High) {
            spans[kept - 1].High = std::max(spans[kept - 1].High, span.High);
        } else {
            spans[kept++] = span;
        }
    }
    spans.resize(kept);
}

// The free stretches of [-limit, limit] between the merged `blocked` spans.
void Gaps(const std::vector<ScriptedPlayer::Span>& blocked, float limit,
          std::vector<ScriptedPlayer::Span>& gaps) {
    gaps.clear();
    float from = -limit;
    for (const auto& span : blocked) {
        if (span.Low > from) {
            gaps.push_back({from, std::min(span.Low, limit)});
        }
        from = std::max(from, span.High);
        if (from >= limit) {
            return;
        }
    }
    gaps.push_back({from, limit});
}

// Whether moving from `from` to `to` crosses one of `blocked` (a span holding `from` is being left).
bool Crosses(const std::vector<ScriptedPlayer::Span>& blocked, float from, float to) {
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    for (const auto& span : blocked) {
        const bool holdsStart = span.Low <= from && from <= span.High;
        if (!holdsStart && span.Low < high && span.High > low) {
            return true;
        }
    }
    return false;
}

} // namespace

ScriptedPlayer::ScriptedPlayer(engine::Engine& engine) : m_engine(engine), m_device(engine.Device()) {
    m_colliders.reserve(4096);
    m_near.reserve(64);
    m_far.reserve(64);
    m_gaps.reserve(64);
}

void ScriptedPlayer::Step() {
    Steer();
    StepPlaying(m_engine);
}

void ScriptedPlayer::Lift() {
    if (m_fingerDown) {
        const float screenY = static_cast<float>(m_device.ScreenHeight()) * 0.3f;
        QueueFinger(m_engine, engine::TouchPhase::Ended, {m_fingerX, screenY});
        m_fingerDown = false;
    }
}

void ScriptedPlayer::Steer() {
    const MainManager* main = MainManager::Instance();
    if (main && main->Character && main->Character->Controller.Transform) {
        const glm::vec3 leader = Queue().Controller.Transform->Position();
        ReadAhead(leader.x);
        m_targetZ = PickLane(leader.z);
        Drag(m_targetZ - leader.z);
    }
}

void ScriptedPlayer::ReadAhead(float leaderX) {
    m_near.clear();
    m_far.clear();
    const float speed = std::max(Queue().Controller.ControllerState.CurXSpeed, 1.0f);
    m_hasPickUp = false;
    float pickUpAhead = FarAhead;
    m_engine.GetWorld().FindObjectsOfType(m_colliders);
    for (const engine::Collider* first : m_colliders) {
        if (first->IsLive() && IsPickUp(*first)) {
            // The nearest pick-up still ahead of the leader.
            const engine::Bounds bounds = first->GetBounds();
            const float ahead = bounds.Min.x - leaderX;
            if (bounds.Max.y > PutAwayBelow && ahead > 0.0f && ahead < pickUpAhead) {
                pickUpAhead = ahead;
                m_pickUpZ = 0.5f * (bounds.Min.z + bounds.Max.z);
                m_hasPickUp = true;
            }
            continue;
        }
        const Hazard* hazard = HazardOf(*first);
        if (!hazard) {
            continue;
        }
        for (const auto& component : first->GetGameObject()->Components()) {
            const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
            if (!collider || !collider->IsLive()) {
                continue;
            }
            const engine::Bounds bounds = collider->GetBounds();
            if (bounds.Max.y < PutAwayBelow || bounds.Max.x < leaderX - Behind) {
                continue;
            }
            // A charging bull closes in at its speed and the leader's: it is as near as a
            // still hazard the leader would reach in the same time.
            float ahead = bounds.Min.x - leaderX;
            if (hazard->Tag == TagType::Bull) {
                ahead *= speed / (speed + BullAi::ChargeSpeed);
            }
            if (ahead > FarAhead) {
                continue;
            }
            const float reach = Margin + hazard->Reach;
            const Span span{bounds.Min.z - reach, bounds.Max.z + reach};
            m_far.push_back(span);
            if (ahead < NearAhead) {
                m_near.push_back(span);
            }
        }
    }
    Merge(m_near);
    Merge(m_far);
}

float ScriptedPlayer::PickLane(float z) {
    // The lane clear over the whole plan that is reached without running into a near hazard;
    // else the nearest one clear of the near hazards; else hold the line.
    for (const std::vector<Span>* blocked : {&m_far, &m_near}) {
        Gaps(*blocked, LaneLimit, m_gaps);
        const Span* best = nullptr;
        float bestCost = 0.0f;
        for (const Span& gap : m_gaps) {
            const float entry = std::clamp(z, gap.Low, gap.High);
            if (blocked == &m_far && Crosses(m_near, z, entry)) {
                continue;
            }
            const float cost = std::abs(entry - z);
            if (!best || cost < bestCost) {
                best = &gap;
                bestCost = cost;
            }
        }
        if (best) {
            // Inside the chosen lane, run for the nearest pick-up, else as near the middle as
            // the lane lets.
            return std::clamp(m_hasPickUp ? m_pickUpZ : 0.0f, best->Low, best->High);
        }
    }
    return z;
}

void ScriptedPlayer::Drag(float dz) {
    // The run moves the leader by -(frame time x pixels) / unit x scale across the course.
    const SettingData* settings = DataManager::Instance()->GetSettingData();
    const float unit = SettingData::SteeringUnitOf(settings ? settings->HandleType() : HandleType::Low);
    const float metresPerPixel = static_cast<float>(engine::HeadlessBackend::FrameSeconds) *
                                 GameGlobalConfig::Instance()->GlobalInputConfig.XInputScale / unit;
    const float pixels = std::clamp(-dz / metresPerPixel, -MaxFingerStep, MaxFingerStep);
    const float screenWidth = static_cast<float>(m_device.ScreenWidth());
    const float screenY = static_cast<float>(m_device.ScreenHeight()) * 0.3f;
    if (!m_fingerDown) {
        // The thumb comes down on the side it will drag away from.
        m_fingerX = std::abs(pixels) < 1.0f ? screenWidth * 0.5f
                    : pixels > 0.0f         ? ScreenInset
                                            : screenWidth - ScreenInset;
        QueueFinger(m_engine, engine::TouchPhase::Began, {m_fingerX, screenY});
        m_fingerDown = true;
        return;
    }
    const float next = m_fingerX + pixels;
    if (next < ScreenInset || next > screenWidth - ScreenInset) {
        QueueFinger(m_engine, engine::TouchPhase::Ended, {m_fingerX, screenY});
        m_fingerDown = false;
        return;
    }
    m_fingerX = next;
    QueueFinger(m_engine, engine::TouchPhase::Moved, {m_fingerX, screenY});
}
