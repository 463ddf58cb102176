// The Instance lookup the singleton bases share: the stored component while it lives,
// else a live one found in the open scenes, else a new one on a new object (hidden for
// the application-wide services, which must also find an earlier hidden copy).
#pragma once

#include "engine/Engine.h"
#include "engine/core/Handle.h"

template <class T>
T* FindOrCreateSingleton(engine::Handle<T>& stored, bool hidden) {
    if (T* live = stored.Get(); live && !live->IsDestroyRequested()) {
        return live;
    }
    stored = nullptr;
    engine::World& world = engine::Engine::Current().GetWorld();
    if (T* found = world.FindObjectOfType<T>(false, hidden)) {
        stored = found;
        return found;
    }
    engine::GameObject* object = world.CreateGameObject("");
    if (hidden) {
        object->SetHideFlags(engine::HideFlags::HideAndDontSave);
    }
    T* created = object->AddComponent<T>();
    stored = created;
    return created;
}
