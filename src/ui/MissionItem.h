// One row of the mission lists (the mission screen, the preview before a run, the score
// screen): the mission's text with its progress and goal, or the text alone for a mission
// of one run, and the change button with its price. The list ticks it with the id of its
// slot every frame; it redraws only what changed.
#pragma once

#include "engine/core/Handle.h"
#include "ui/LanguageChangeListener.h"

namespace engine {
class Button;
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

class MissionItem final : public LanguageChangeListener {
public:
    // Binds "DescribeLabel1", "DescribeLabel2" and "MissionChangeButton" (whose press
    // posts the row index) with its price label "Cost" under the row's place; the row
    // hidden, the text-only label shown, the button enabled and showing the change price.
    MissionItem(const engine::PartScope& row, int index);

    // A negative id hides the row. A new id re-texts it; the progress follows the mission;
    // the button can be pressed while the coins reach the change price.
    void Update(int curShowMissionId);

    int MissionId() const { return m_missionId; }
    bool IsShow() const { return m_show; }
    bool IsShowGoalLabel() const { return m_showGoalLabel; }

private:
    void OnLanguageChange() override;
    void ShowGoalLabel(bool showGoal);
    // The mission's text into both labels, and its progress and goal into the first.
    void StoreTexts();

    engine::Handle<engine::GameObject> m_gameObject;
    engine::Handle<engine::GameObject> m_hasGoalLabelObj;
    engine::Handle<engine::GameObject> m_noGoalLabelObj;
    engine::Handle<AutoCreateDynamicLabel> m_hasGoalDescribeLabel;
    engine::Handle<AutoCreateDynamicLabel> m_noGoalDescribeLabel;
    engine::Handle<AutoCreateDynamicLabel> m_changeCostLabel;
    engine::Handle<engine::Button> m_changeButton;
    int m_missionId = -1;
    bool m_show = false;
    bool m_canChangeButton = true;
    bool m_showGoalLabel = false;
    int m_lastShowCurGoal = -1;
};
