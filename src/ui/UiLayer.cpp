/*
 * Ties a layer to the manager's hide event: the constructor subscribes, the destructor
 * unsubscribes with an equal handler, and the event switches off the root of the layer it names.
 */
#include "ui/UiLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/UiManager.h"

UiLayer::UiLayer(const UiLayerConfig& config)
    : m_config(config), m_transform(config.LayerTransform), m_manager(UiManager::Instance()) {
    m_manager->OnHideLayerObj.Add(EventHandler::Of<MessageType::HideLayerObj, &UiLayer::OnHideObject>(this));
}

UiLayer::~UiLayer() {
    if (UiManager* manager = m_manager.Get()) {
        manager->OnHideLayerObj.Remove(
            EventHandler::Of<MessageType::HideLayerObj, &UiLayer::OnHideObject>(this));
    }
}

engine::GameObject* UiLayer::GetGameObject() const {
    const engine::Transform* transform = m_transform.Get();
    return transform ? transform->GetGameObject() : nullptr;
}

engine::PartBinder UiLayer::BindParts() const {
    const std::string layout = "'" + m_config.LayerPath + "'";
    // A Source of "X.LayerList[2]" and a path of "Main" give the context "X.LayerList[2]: 'Main'".
    return engine::PartBinder(GetGameObject(),
                              m_config.Source.empty() ? layout : m_config.Source + ": " + layout);
}

void UiLayer::OnHideObject(HideLayerObjEventArgs& args) {
    // The event reaches every subscribed layer, so each one compares the type with its own.
    if (m_show || args.Type != m_config.Type) {
        return;
    }
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}
