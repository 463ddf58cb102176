// The cage a course character stands in until it is caught: the found variant keeps its
// character caged, the unfound one lets it out. The queue hides it when its character is
// taken or when there is no character to show in it.
#pragma once

class CharacterCageAi {
public:
    explicit CharacterCageAi(bool finded) : m_finded(finded) {}
    virtual ~CharacterCageAi() = default;

    // Once per showing: the cage goes.
    virtual void HideCage() { m_hasHide = true; }
    bool IsFindedCage() const { return m_finded; }
    bool HasHide() const { return m_hasHide; }

protected:
    bool m_finded;
    bool m_hasHide = false;
};
