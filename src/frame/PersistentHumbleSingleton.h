// A singleton base that keeps the newest copy: a copy that wakes destroys every older
// live copy. Nothing in the game derives from it; it has no bus booking.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

template <class T>
class PersistentHumbleSingleton : public engine::Behaviour {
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

    // The engine clock in seconds when this copy woke.
    float InitializationTime = 0.0f;

protected:
    void Awake() override {
        InitializationTime = static_cast<float>(engine::Time::Get().RealTime());
        engine::World& world = GetGameObject()->GetWorld();
        world.DontDestroyOnLoad(GetGameObject());
        for (T* other : world.FindObjectsOfType<T>()) {
            if (other != this && other->InitializationTime < InitializationTime) {
                world.Destroy(other->GetGameObject());
            }
        }
        if (!_instance.Get()) {
            _instance = static_cast<T*>(this);
        }
    }

private:
    static inline engine::Handle<T> _instance;
};
