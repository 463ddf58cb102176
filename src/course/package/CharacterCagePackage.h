// The package of the character cages: the cage's AI, found or unfound by the copy's tag.
#pragma once

#include "course/package/AiPackage.h"
#include "run/ai/CharacterCageAi.h"

class CharacterCagePackage : public AiPackage<CharacterCageAi> {
public:
    CharacterCagePackage(PrefabElement* element, bool finded) : AiPackage(element, finded) {}

    void UpdatePackage(PrefabElement* newElement) override { RebindAi(newElement); }
    void UsePackage() override { AiOn(); }
    void ResetPackage() override { AiOffAndReset(); }
};

// The class factory's form: the found flag fixed by the row.
template <bool Finded>
class CharacterCagePackageOf final : public CharacterCagePackage {
public:
    explicit CharacterCagePackageOf(PrefabElement* element) : CharacterCagePackage(element, Finded) {}
};
