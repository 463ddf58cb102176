// The singleton base of the application-wide services that survive every scene load.
// Instance finds the live component, or creates it on a hidden object; a second copy
// that wakes later logs its object's name and destroys itself.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "engine/platform/Log.h"
#include "frame/BookedBehaviour.h"

template <class T>
class PersistentSingleton : public BookedBehaviour {
public:
    static T* Instance() {
        if (T* stored = _instance.Get(); stored && !stored->IsDestroyRequested()) {
            return stored;
        }
        _instance = nullptr;
        engine::World& world = engine::Engine::Current().GetWorld();
        // Hidden copies count too: a service made by an earlier Instance call must be found
        // again after a duplicate released the stored instance, or two would run.
        if (T* found = world.FindObjectOfType<T>(false, true)) {
            _instance = found;
            return found;
        }
        engine::GameObject* object = world.CreateGameObject("");
        object->SetHideFlags(engine::HideFlags::HideAndDontSave);
        T* created = object->AddComponent<T>();
        _instance = created;
        return created;
    }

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
