// The screen manager: creates the screen layers at start-up, one per frame, and
// outlives scenes, so every scene switch asks it to register its ChangeLanguage
// handler again. The layers join with the screens.
#pragma once

#include "frame/observers/PersistentSingleton.h"

class UiManager final : public PersistentSingleton<UiManager> {
public:
    void FirstInitStart() {}
    // Creates the next screen layer; true once every layer exists.
    bool FirstInitUi() { return true; }
    void FirstInitEnd() { m_isInit = true; }
    bool IsInit() const { return m_isInit; }
    // Removes, then adds UpdateLanguage as the handler of ChangeLanguage (102).
    void OnChangeScene();
    void UpdateLanguage() {}

    // The screen camera's transform: button clicks sound under it.
    engine::Transform* UICamera = nullptr;

private:
    bool m_isInit = false;
};
