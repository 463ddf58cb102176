// The ability gauge of the run display ("Ability", with its picture "AbilityIcon" and its
// fill "AbilityProcess"): the head's ability picture, or the island's while a character is to be shot, with a
// fill that follows the ability's progress and rides beside the queue's head. Out of play it waits off
// screen.
#pragma once

#include "engine/core/Handle.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/Sprite.h"
#include "ui/UguiPanel.h"

struct RunScreenView;

class GameAbilityPanel final : public UguiPanel {
public:
    // The fill's speeds, a whole gauge per second.
    static constexpr float AddSpeed = 0.6f;
    static constexpr float MinusSpeed = 2.0f;
    // Where the gauge sits from the head, and where it waits out of play (canvas units).
    static constexpr float HeadOffsetX = 150.0f;
    static constexpr float HeadOffsetY = 100.0f;
    static constexpr float HiddenX = 6000.0f;

    // The fill a collected-skill ability aims at: the share of skill elements collected
    // (a need of 0 or less counts as full), full when ready, what is left while it runs.
    static float TargetFillAmount(const RunScreenView& run, int collected, int need);
    // `fill` moved towards `target` by `seconds` at the gauge's speeds, never past it.
    static float MoveFill(float fill, float target, float seconds);

    void BindParts(const engine::PartScope& parts) override;
    void Init() override;
    void OnUpdate() override;

    float FillAmount() const;
    float TargetFill() const { return m_targetFillAmount; }
    // Whether the gauge is on screen beside the head.
    bool IsGaugeShown() const { return m_isShow; }

private:
    void UpdateIcon(const RunScreenView& run);
    // Whether the gauge wants to be seen.
    bool UpdateFill(const RunScreenView& run);
    void Place(const RunScreenView& run);

    engine::Handle<engine::Transform> m_abilityRTransform;
    engine::Handle<engine::Sprite> m_process;
    engine::Handle<engine::RawImage> m_abilityIconSprite;
    float m_targetFillAmount = 0.0f;
    float m_addSpeed = AddSpeed;
    float m_minusSpeed = MinusSpeed;
    int m_showLevelState = 0;
    int m_abilityId = 1;
    int m_themeId = -1;
    bool m_isShow = false;
};
