// A small pooled world for the theme element tests: a headless engine over a temporary
// content folder with the game's classes registered, prefab writers, a started pool
// manager built from the test's pools, and elements made through the class factory.
#pragma once

#include "course/theme/ThemeElement.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/ClassFactory.h"
#include "pools/PoolManager.h"
#include "pools/PrefabPool.h"
#include "pools/PrefabPoolParameter.h"
#include "pools/SpawnPool.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace themetest {

using nlohmann::json;

// An object node of a prefab tree; `{}` stands for no components or no children.
inline json Node(const std::string& name, json components = json::array(), json children = json::array()) {
    for (json* list : {&components, &children}) {
        if (list->is_null()) {
            *list = json::array();
        }
    }
    return {{"Name", name}, {"Components", std::move(components)}, {"Children", std::move(children)}};
}

inline json Particles() {
    return {{"Type", "ParticleSystem"}, {"StartColor", {1, 1, 1, 1}}, {"PlayOnAwake", false}};
}

// A distinct colour for each entry of a colour list, so a test can tell which it got.
inline glm::vec4 Entry(int index) {
    return {static_cast<float>(index) / 32.0f, 0.5f, 1.0f - static_cast<float>(index) / 32.0f, 1.0f};
}

inline std::vector<glm::vec4> Entries(int count) {
    std::vector<glm::vec4> colors;
    for (int i = 0; i < count; ++i) {
        colors.push_back(Entry(i));
    }
    return colors;
}

class ThemeTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Test().AttachGame();
    }

    void WritePrefab(const std::string& path, const json& tree) { WriteContent(path + ".json", tree.dump()); }

    static PrefabPoolParameter Pool(std::string id, ObjectType type, std::string prefab, int count,
                                    bool growable = false) {
        return TestWorld::PoolParameter(std::move(id), type, std::move(prefab), count, growable);
    }

    // A started pool manager with every pool built.
    PoolManager& Pools(std::vector<PrefabPoolParameter> parameters) {
        return Test().StartPools(std::move(parameters));
    }

    static PrefabPool& PoolOf(ObjectType type, const std::string& id) {
        return *PoolManager::Instance()->GetSpawnPool(type)->GetPrefabPool(id);
    }

    static std::unique_ptr<ThemeElement> Make(const ThemeElementConfig& config) {
        auto list = ClassFactory::CreateThemeList(config);
        return std::move(list.front());
    }
};

} // namespace themetest
