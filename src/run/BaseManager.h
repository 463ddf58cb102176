// The base of the eight run managers, created by the class factory one per frame while
// the run scene loads and ticked by the run-scene driver in BaseManagerType order.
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
    virtual void Awake() {}
    virtual void Init() {}
    virtual void Update() {}
    virtual void Reset() {}
    virtual void Destory() {}
};
