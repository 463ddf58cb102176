// The package of the crab: its AI and the near trigger of its first child; a shown crab is
// registered in the shelter, and a returned one waits at the world origin.
#pragma once

#include "course/obstacle/CrabAi.h"
#include "course/package/AiPackage.h"
#include "course/package/NearTrigger.h"

class CrabPackage final : public AiPackage<CrabAi> {
public:
    explicit CrabPackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    NearTrigger m_nearTrigger;
};
