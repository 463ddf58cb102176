// The package of the easter-egg tree: a tree that shows one of its children, drawn at
// every spawn, and hides the others far below.
#pragma once

#include "course/ai/AutoRemoveAi.h"
#include "course/package/AiPackage.h"
#include "course/package/TreePose.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <vector>

class EasterEggTreePackage final : public AiPackage<AutoRemoveAi> {
public:
    explicit EasterEggTreePackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void ReadChildren();

    TreePose m_pose;
    std::vector<engine::Handle<engine::Transform>> m_children;
};
