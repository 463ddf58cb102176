/*
 * Loads the page addresses once and keeps them in the game context, which owns the object behind
 * the returned pointer. Later calls find that object and read no file.
 */
#include "frame/config/ExternalPageConfig.h"

#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "frame/context/GameContext.h"

#include <vector>

ExternalPageConfig* ExternalPageConfig::Instance() {
    GameContext& game = GameContext::Current();
    if (ExternalPageConfig* loaded = game.Find<ExternalPageConfig>()) {
        return loaded;
    }
    engine::Resources& resources = game.Engine().GetResources();
    // Filled as a local and handed over only when complete: if loading throws, the context holds
    // nothing and the next call tries again.
    ExternalPageConfig config;
    config.Load(
        engine::FieldReader(resources.LoadJson(AssetPath), engine::Resources::DisplayName(AssetPath)));
    return &game.Emplace<ExternalPageConfig>(std::move(config));
}

void ExternalPageConfig::Load(const engine::FieldReader& fields) {
    StorePage = fields.Get<std::string>("StorePage");
    const std::vector<std::string> pages = fields.Get<std::vector<std::string>>("ContactPages");
    // The count must match exactly before the copy, which indexes the list up to ContactPageCount.
    if (pages.size() != ContactPageCount) {
        throw engine::ContentError(fields.Context() + ".ContactPages: " + std::to_string(pages.size()) +
                                   " addresses where three are needed");
    }
    for (std::size_t i = 0; i < ContactPageCount; ++i) {
        ContactPages[i] = pages[i];
    }
}
