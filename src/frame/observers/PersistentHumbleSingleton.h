// A singleton base that keeps the newest copy: a copy that wakes destroys every older
// live copy. Nothing in the game derives from it; it has no bus booking.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "frame/observers/SingletonLookup.h"

template <class T>
class PersistentHumbleSingleton : public engine::Behaviour {
public:
    static T* Instance() { return FindOrCreateSingleton<T>(true); }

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
        if (!StoredSingleton<T>().Get()) {
            StoredSingleton<T>() = static_cast<T*>(this);
        }
    }
};
