// The base of the screens: each is built once at start-up from its layer configuration
// by the class factory, then shown, hidden and ticked by the screen manager for the
// life of the application. A layer whose hide animation ends hears it through the
// manager's OnHideLayerObj and then switches its root off, unless shown again meanwhile.
// EmptyUiLayer fills the slot that no screen uses (value 4) and those of screens not
// in the game, so that the manager finds a layer in every slot.
#pragma once

#include "engine/core/Handle.h"
#include "engine/widgets/PartBinder.h"
#include "frame/bus/EventArgs.h"
#include "ui/UiLayerConfig.h"

namespace engine {
class GameObject;
}
class UiManager;

class UiLayer {
public:
    // Stores the configuration and its root, and listens to the manager's OnHideLayerObj.
    explicit UiLayer(const UiLayerConfig& config);
    virtual ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Update() {}

    bool IsPopLayer() const { return m_config.IsPopLayer; }
    // Whether the layer counts as shown (a layer still playing its hide is not).
    bool IsShow() const { return m_show; }
    const UiLayerConfig& Config() const { return m_config; }
    // The layer's root object, or null when it has none.
    engine::GameObject* GetGameObject() const;

    // The end of a hide animation: the named layer switches its root off if still hidden.
    void OnHideObject(HideLayerObjEventArgs& args);

protected:
    // The binder of the layer's parts under its root, naming the layout in its failure;
    // the screen binds every part it uses, then checks once.
    engine::PartBinder BindParts() const;

    bool m_show = false;
    UiLayerConfig m_config;
    engine::Handle<engine::Transform> m_transform;

private:
    engine::Handle<UiManager> m_manager;
};

class EmptyUiLayer final : public UiLayer {
public:
    using UiLayer::UiLayer;
    void Show() override {}
    void Hide() override {}
};
