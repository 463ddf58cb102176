// The base of the kinds that re-skin one pool: the pool named after the group in the
// spawn pool of the group's type, found when the element is made, and the group's
// templates per island, loaded then. A scene without the pool leaves the element idle.
#pragma once

#include "course/theme/ThemeElement.h"
#include "pools/PrefabPool.h"
#include "pools/PrefabTemplate.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

class PoolThemeElement : public ThemeElement {
public:
    explicit PoolThemeElement(const ThemeElementConfig& config);

protected:
    // Every copy of the pool, from its fixed array or its growable list.
    PrefabPool::Elements Copies() const;
    // Swaps the pool to the template of `newTheme`: shown copies stay shown in place when
    // `keepShown`, else they go back to the pool. A template that is missing from the
    // content was logged when the element was made and leaves the pool as it is.
    void SwapPrefab(int newTheme, bool keepShown);
    // Hands the pool a copy of its template's tree with `restyle` applied to its mesh renderer
    // components (only the first one met, depth first, when `firstOnly`), kept by the content
    // for the engine's life: copies the pool makes later, as it grows, then look like the
    // copies restyled in place.
    void RestyleTemplate(int newTheme, bool firstOnly, const std::function<void(nlohmann::json&)>& restyle);

    PrefabPool* m_prefabPool = nullptr;

private:
    std::vector<PrefabTemplate> m_prefabs;
};
