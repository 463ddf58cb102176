// The package of pooled copies whose tag has no package of its own: it only follows its
// element. The class factory falls back to it.
#pragma once

#include "pools/PrefabPackage.h"

class DefaultPrefabPackage final : public PrefabPackage {
public:
    using PrefabPackage::PrefabPackage;

    void UpdatePackage(PrefabElement* newElement) override { m_element = newElement; }
    void UsePackage() override {}
    void ResetPackage() override {}
};
