// The package of the obstacles started by a near trigger (shark, magma, meteor, mammoth):
// the trigger of the first child, re-armed on return, and an AI that counts the obstacle
// as passed under its tag.
#pragma once

#include "course/ai/CrossRecordAi.h"
#include "course/package/AiPackage.h"
#include "course/package/NearTrigger.h"

class NearTriggerObjectPackage : public AiPackage<CrossRecordAi> {
public:
    NearTriggerObjectPackage(PrefabElement* element, TagType tag);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override { AiOn(); }
    void ResetPackage() override;

private:
    NearTrigger m_nearTrigger;
};

// The class factory's form: the tag fixed by the row.
template <TagType Tag>
class NearTriggerObjectPackageOf final : public NearTriggerObjectPackage {
public:
    explicit NearTriggerObjectPackageOf(PrefabElement* element) : NearTriggerObjectPackage(element, Tag) {}
};
