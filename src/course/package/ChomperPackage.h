// The package of the biting plant: its AI, named by the element's index, and the near
// trigger of its first child.
#pragma once

#include "course/obstacle/ChomperAi.h"
#include "course/package/AiPackage.h"
#include "course/package/NearTrigger.h"
#include "course/package/PackageParts.h"

class ChomperPackage final : public AiPackage<ChomperAi> {
public:
    explicit ChomperPackage(PrefabElement* element) : AiPackage(element) {
        m_ai.ObjectId = Id();
        m_nearTrigger.Read(packageparts::Child(*element, 0), *element);
    }

    void UpdatePackage(PrefabElement* newElement) override {
        m_nearTrigger.Read(packageparts::Child(*newElement, 0), *newElement);
        RebindAi(newElement);
        m_ai.ObjectId = Id();
    }
    void UsePackage() override { AiOn(); }
    void ResetPackage() override {
        AiOffAndReset();
        m_nearTrigger.ReArm();
    }

private:
    NearTrigger m_nearTrigger;
};
