// The singleton base of the drivers that live and die with one scene.
// Instance finds the scene's component or creates it on an ordinary object of the
// current scene; a second copy destroys itself without a word.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "frame/BookedBehaviour.h"
#include "frame/SingletonLookup.h"

template <class T>
class ScenePersistentSingleton : public BookedBehaviour {
public:
    static T* Instance() { return FindOrCreateSingleton(_instance, false); }

    static void ReleaseInstance() { _instance = nullptr; }

    ~ScenePersistentSingleton() override { ReleaseInstance(); }

protected:
    ScenePersistentSingleton() = default;

    void Awake() override {
        if (!_instance.Get()) {
            _instance = static_cast<T*>(this);
        } else if (_instance.Get() != this) {
            GetGameObject()->GetWorld().Destroy(GetGameObject());
        }
    }

private:
    static inline engine::Handle<T> _instance;
};
