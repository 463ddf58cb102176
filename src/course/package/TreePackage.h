// The package of trees: the tree is frozen in its pool and free while shown, removes
// itself 200 behind the runner, and comes back upright in its first pose.
#pragma once

#include "course/ai/AutoRemoveAi.h"
#include "course/package/AiPackage.h"
#include "course/package/TreePose.h"

class TreePackage final : public AiPackage<AutoRemoveAi> {
public:
    explicit TreePackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    TreePose m_pose;
};
