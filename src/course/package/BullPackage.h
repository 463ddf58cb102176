// The package of the charging bull: its AI, named by the element's index.
#pragma once

#include "course/obstacle/BullAi.h"
#include "course/package/AiPackage.h"

class BullPackage final : public AiPackage<BullAi> {
public:
    explicit BullPackage(PrefabElement* element) : AiPackage(element) { m_ai.ObjectId = Id(); }

    void UpdatePackage(PrefabElement* newElement) override {
        RebindAi(newElement);
        m_ai.ObjectId = Id();
    }
    void UsePackage() override { AiOn(); }
    void ResetPackage() override { AiOffAndReset(); }
};
