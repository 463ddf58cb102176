// One row of the missions scored in the run on the score screen: the mission's text and
// the coins it pays, shown twice (the amount and its pop effect). The list ticks it with
// the id of its slot; it re-texts only when the id changes.
#pragma once

#include "engine/core/Handle.h"
#include "ui/LanguageChangeListener.h"

namespace engine {
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

class MissionScoreItem final : public LanguageChangeListener {
public:
    // Binds "MissionDescribeLabel", "MissionAddIconLabel" and "AddEffect/MissionAddIconLabel"
    // under the row's place; the row starts hidden.
    explicit MissionScoreItem(const engine::PartScope& row);

    // Shown while the id is a mission. A new mission shows its text and its reward:
    // doubled, doubled again when the run's coins are doubled, and nothing when a forced
    // relive ad failed.
    void Update(int id);
    int MissionId() const { return m_missionId; }
    bool IsShow() const { return m_show; }

private:
    void OnLanguageChange() override;
    void StoreText();

    engine::Handle<engine::GameObject> m_gameObject;
    engine::Handle<AutoCreateDynamicLabel> m_describeLabel;
    engine::Handle<AutoCreateDynamicLabel> m_achieveLabel;
    engine::Handle<AutoCreateDynamicLabel> m_achieveEffectLabel;
    int m_missionId = -1;
    bool m_show = false;
};
