// A small pooled world for the pool tests: a headless engine over a temporary content
// folder with a game attached and the pools' classes registered, two probe prefabs (the
// same copy with a different child), and a package that notes what its pool tells it.
#pragma once

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/context/GameContext.h"
#include "pools/PoolClasses.h"
#include "pools/PoolManager.h"
#include "pools/PrefabElement.h"
#include "pools/PrefabPackage.h"
#include "pools/PrefabPoolParameter.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace pooltest {

// The tag that gives a copy a ProbePackage.
inline constexpr const char* ProbeTag = "PoolProbe";
inline constexpr const char* ProbePrefab = "Prefab/Test/Probe";
inline constexpr const char* OtherProbePrefab = "Prefab/Test/OtherProbe";

// Every probe package writes "<Call> <element id>" here; fixtures clear it in SetUp.
inline std::vector<std::string>& PackageCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class ProbePackage final : public PrefabPackage {
public:
    using PrefabPackage::PrefabPackage;
    void UpdatePackage(PrefabElement* newElement) override {
        m_element = newElement;
        Note("Update");
    }
    void UsePackage() override { Note("Use"); }
    void ResetPackage() override { Note("Reset"); }

private:
    void Note(const char* call) const {
        PackageCalls().push_back(std::string(call) + " " + std::to_string(Id()));
    }
};

class PoolTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PackageCalls().clear();
        GameContext& game = Test().AttachContext({RegisterPoolClasses});
        game.Factory().PrefabPackages.Register<ProbePackage>(ProbeTag);
        WriteContent(std::string(ProbePrefab) + ".json", Probe("part"));
        WriteContent(std::string(OtherProbePrefab) + ".json", Probe("otherPart"));
    }

    // A tagged root with one child of that name.
    static std::string Probe(const std::string& child) {
        return R"({"Name": "probe", "Tag": ")" + std::string(ProbeTag) +
               R"(", "Transform": {"Position": [0, 0, 0]}, "Children": [{"Name": ")" + child + R"("}]})";
    }

    static PrefabPoolParameter Parameter(std::string id, ObjectType type, int count, bool growable = false,
                                         std::string prefab = ProbePrefab) {
        return TestWorld::PoolParameter(std::move(id), type, std::move(prefab), count, growable);
    }

    // A started pool manager in a scene with "PoolRoot", its pools built from `parameters`.
    PoolManager& Manager(std::vector<PrefabPoolParameter> parameters) {
        return Test().StartPools(std::move(parameters));
    }
};

} // namespace pooltest
