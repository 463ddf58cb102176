/*
 * Joins template paths, so VariantPath("Effect", "bulletHitEffect", 3) gives
 * "Prefab/Effect/bulletHitEffect_3", and gathers the course's assets by handing one list to six
 * builders in turn.
 */
#include "models/Course.h"

namespace models {

std::string TemplatePath(std::string_view folder, std::string_view id) {
    return "Prefab/" + std::string(folder) + "/" + std::string(id);
}

std::string VariantPath(std::string_view folder, std::string_view id, int island) {
    return TemplatePath(folder, id) + "_" + std::to_string(island);
}

Assets BuildCourseAssets() {
    Assets assets;
    AddLandforms(assets);
    AddScenery(assets);
    AddHazards(assets);
    AddItems(assets);
    AddEffects(assets);
    AddControllers(assets);
    return assets;
}

} // namespace models
