/*
 * Hands the run's found characters, read afresh each tick, to a fixed row of places.
 */
#include "ui/ScoreNewCharacterPanel.h"

#include "engine/widgets/PartBinder.h"
#include "ui/RunScreenView.h"

ScoreNewCharacterPanel::ScoreNewCharacterPanel(const engine::PartScope& panel) {
    const std::vector<engine::PartScope> places = panel.Rows("", ElementCount);
    m_saveElementList.reserve(places.size());
    for (const engine::PartScope& place : places) {
        m_saveElementList.push_back(std::make_unique<ScoreNewCharacterPanelElement>(place));
    }
}

void ScoreNewCharacterPanel::Update() {
    const std::vector<int>* found = RunScreenView::Current().SaveCharacterList;
    const std::size_t count = found ? found->size() : 0;
    for (std::size_t i = 0; i < m_saveElementList.size(); ++i) {
        // With two characters found, places 0 and 1 get their ids and places 2 to 4 get -1; a null
        // list gives -1 throughout.
        m_saveElementList[i]->Update(i < count ? (*found)[i] : -1);
    }
}
