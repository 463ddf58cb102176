// The base of the seven run-state objects, created by the class factory.
#pragma once

enum class RunStateType { Record, Game, Theme, Level, Item, Ability, Character, RunStateTypeCount };

class RunState {
public:
    virtual ~RunState() = default;
    virtual void Reset() {}
    virtual void Update() {}
};
