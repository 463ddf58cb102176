// The base of the seven run-state objects: plain objects that the run parts share, made
// by the class factory and reset, not remade, between runs. Each state puts itself in
// its default state when it is made.
#pragma once

enum class RunStateType { Record, Game, Theme, Level, Item, Ability, Character, RunStateTypeCount };

class RunState {
public:
    virtual ~RunState() = default;
    virtual void Init() = 0;
    virtual void Reset() = 0;
};
