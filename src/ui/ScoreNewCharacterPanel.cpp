#include "ui/ScoreNewCharacterPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "ui/RunScreenView.h"

#include <algorithm>

ScoreNewCharacterPanel::ScoreNewCharacterPanel(engine::GameObject& panel) {
    const int places = std::min(ElementCount, panel.GetTransform().ChildCount());
    if (places < ElementCount) {
        engine::Log::Error("ScoreNewCharacterPanel: '" + panel.Name() + "' has " + std::to_string(places) +
                           " of its five places");
    }
    m_saveElementList.reserve(static_cast<std::size_t>(places));
    for (int i = 0; i < places; ++i) {
        m_saveElementList.push_back(std::make_unique<ScoreNewCharacterPanelElement>(
            *panel.GetTransform().GetChild(i)->GetGameObject()));
    }
}

void ScoreNewCharacterPanel::Update() {
    const std::vector<int>* found = RunScreenView::Current().SaveCharacterList;
    const std::size_t count = found ? found->size() : 0;
    for (std::size_t i = 0; i < m_saveElementList.size(); ++i) {
        m_saveElementList[i]->Update(i < count ? (*found)[i] : -1);
    }
}
