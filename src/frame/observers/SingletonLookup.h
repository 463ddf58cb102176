// The two look-ups the singleton bases share. Find never builds: the stored component
// while its object lives, else null. Instance builds on first use: the stored component
// while it lives, else a live one found in the open scenes, else a new one on a new
// object (hidden for the application-wide services, which must also find an earlier
// hidden copy). The stored component is kept by the running game, one slot per type.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "frame/context/GameContext.h"

template <class T>
struct SingletonSlot {
    engine::Handle<T> Instance;
};

template <class T>
engine::Handle<T>& StoredSingleton() {
    return GameContext::Current().Get<SingletonSlot<T>>().Instance;
}

// Forgets the stored component; nothing to do once the game has gone.
template <class T>
void ReleaseSingleton() {
    if (GameContext::HasCurrent()) {
        StoredSingleton<T>() = nullptr;
    }
}

// Every copy stores itself when it wakes (or destroys itself as a duplicate), so the
// stored one is the only one there is to find.
template <class T>
T* FindSingleton() {
    return StoredSingleton<T>().Get();
}

template <class T>
T* FindOrCreateSingleton(bool hidden) {
    engine::Handle<T>& stored = StoredSingleton<T>();
    if (T* live = stored.Get(); live && !live->IsDestroyRequested()) {
        return live;
    }
    stored = nullptr;
    engine::World& world = GameContext::Current().Engine().GetWorld();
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
