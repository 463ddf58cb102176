// The cage a course character stands in until it is caught: the found variant keeps its
// character caged, the unfound one lets it out. The queue hides it when its character is
// taken or when there is no character to show in it; the cage's package makes it.
#pragma once

#include "run/ai/Ai.h"

class CharacterCageAi : public Ai {
public:
    CharacterCageAi(PrefabElement* element, bool finded) : Ai(element), m_finded(finded) {}

    // Once per showing: the cage goes.
    virtual void HideCage() { m_hasHide = true; }
    bool IsFindedCage() const { return m_finded; }
    bool HasHide() const { return m_hasHide; }

    void Update() override {}
    void Stop() override {}
    // Shown again with the next spawn.
    void Reset() override { m_hasHide = false; }

protected:
    bool m_finded;
    bool m_hasHide = false;
};
