/*
 * Runs the loading splash from its one Show to the frame on which a polled callback reports the
 * first scene loaded. The callback is kept in the current game context, not in the layer, so it
 * can be set before a layer exists.
 */
#include "ui/AppLoadingUiLayer.h"

#include "engine/core/GameObject.h"
#include "frame/GlobalIntConst.h"
#include "frame/context/GameContext.h"
#include "frame/types/LanguageType.h"
#include "services/LocalizationManager.h"

namespace {

struct FinishLodingHook {
    AppLoadingUiLayer::FinishLodingSource Source = nullptr;
};

} // namespace

void AppLoadingUiLayer::SetFinishLodingSource(FinishLodingSource source) {
    GameContext::Current().Get<FinishLodingHook>().Source = source;
}

AppLoadingUiLayer::AppLoadingUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    if (engine::GameObject* object = GetGameObject()) {
        m_animator = object->GetComponent<engine::Animator>();
    }
}

void AppLoadingUiLayer::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    if (engine::Animator* animator = m_animator.Get()) {
        const bool chinese = LocalizationManager::Instance()->GetLanguageType() ==
                             static_cast<int>(LanguageType::SimpleChinese);
        animator->SetInteger(GlobalIntConst::State, chinese ? -1 : 1);
    }
}

void AppLoadingUiLayer::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    // Show does not activate the root again, so once hidden the splash stays off as far as this
    // class goes.
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}

void AppLoadingUiLayer::Update() {
    if (!m_show) {
        return;
    }
    const FinishLodingSource source = GameContext::Current().Get<FinishLodingHook>().Source;
    // A null source counts as not finished: the splash stays until one is set and returns true.
    if (source && source()) {
        Hide();
    }
}
