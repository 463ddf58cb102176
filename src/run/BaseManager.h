// The base of the eight run managers. The run-scene driver creates them through the class
// factory one per frame while the run scene loads, wakes and starts them in BaseManagerType
// order, ticks them every frame, resets them for a replay and lets them go with the scene.
#pragma once

#include "frame/observers/NormalObserver.h"

enum class BaseManagerType {
    Theme,
    Character,
    Ai,
    Effect,
    Level,
    Camera,
    Microphone,
    Input,
    BaseManagerTypeCount
};

class BaseManager : public NormalObserver {
public:
    // Once, after all eight managers exist.
    virtual void Awake() = 0;
    // (Re)starts the manager for a run: clears its run state, registers its handlers and
    // sets m_hasInit.
    virtual void Init() = 0;
    // The per-frame work; nothing while m_hasInit is false.
    virtual void Update() = 0;
    // Clears m_hasInit and removes the handlers Init registered.
    virtual void Reset() = 0;
    // When the run scene is left.
    virtual void Destory() {}

    bool HasInit() const { return m_hasInit; }

protected:
    bool m_hasInit = false;
};
