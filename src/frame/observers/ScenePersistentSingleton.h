// The singleton base of the drivers that live and die with one scene, which holds them.
// Find returns the scene's component or null and never builds one: game code that may
// run in another scene reaches a driver this way. Instance finds it or creates it on an
// ordinary object of the current scene. A second copy destroys itself without a word.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "frame/observers/BookedBehaviour.h"
#include "frame/observers/SingletonLookup.h"

template <class T>
class ScenePersistentSingleton : public BookedBehaviour {
public:
    static T* Instance() { return FindOrCreateSingleton<T>(false); }

    static T* Find() { return FindSingleton<T>(); }

    static void ReleaseInstance() { ReleaseSingleton<T>(); }

    ~ScenePersistentSingleton() override { ReleaseInstance(); }

protected:
    ScenePersistentSingleton() = default;

    void Awake() override {
        if (!StoredSingleton<T>().Get()) {
            StoredSingleton<T>() = static_cast<T*>(this);
        } else if (StoredSingleton<T>().Get() != this) {
            GetGameObject()->GetWorld().Destroy(GetGameObject());
        }
    }
};
