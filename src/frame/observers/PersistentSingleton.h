// The singleton base of the application-wide services that survive every scene load.
// Instance finds the live component, or creates it on a hidden object (a service the
// start-up scene does not hold is made on first use); Find returns the live one or null.
// A second copy that wakes later logs its object's name and destroys itself.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "engine/platform/Log.h"
#include "frame/observers/BookedBehaviour.h"
#include "frame/observers/SingletonLookup.h"

template <class T>
class PersistentSingleton : public BookedBehaviour {
public:
    static T* Instance() { return FindOrCreateSingleton<T>(true); }

    static T* Find() { return FindSingleton<T>(); }

    static void ReleaseInstance() { ReleaseSingleton<T>(); }

    ~PersistentSingleton() override { ReleaseInstance(); }

protected:
    PersistentSingleton() = default;

    void Awake() override {
        engine::GameObject* object = GetGameObject();
        object->GetWorld().DontDestroyOnLoad(object);
        if (!StoredSingleton<T>().Get()) {
            StoredSingleton<T>() = static_cast<T*>(this);
        } else if (StoredSingleton<T>().Get() != this) {
            engine::Log::Info(object->Name());
            object->GetWorld().Destroy(object);
        }
    }
};
