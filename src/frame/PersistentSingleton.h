// The singleton base of the application-wide services that survive every scene load.
// Instance finds the live component, or creates it on a hidden object; a second copy
// that wakes later logs its object's name and destroys itself.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "engine/platform/Log.h"
#include "frame/BookedBehaviour.h"
#include "frame/SingletonLookup.h"

template <class T>
class PersistentSingleton : public BookedBehaviour {
public:
    static T* Instance() { return FindOrCreateSingleton(_instance, true); }

    static void ReleaseInstance() { _instance = nullptr; }

    ~PersistentSingleton() override { ReleaseInstance(); }

protected:
    PersistentSingleton() = default;

    void Awake() override {
        engine::GameObject* object = GetGameObject();
        object->GetWorld().DontDestroyOnLoad(object);
        if (!_instance.Get()) {
            _instance = static_cast<T*>(this);
        } else if (_instance.Get() != this) {
            engine::Log::Info(object->Name());
            object->GetWorld().Destroy(object);
        }
    }

private:
    static inline engine::Handle<T> _instance;
};
