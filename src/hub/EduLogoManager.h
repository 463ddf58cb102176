// The game's logo over the start island of the hub, made when the hub driver starts and
// ticked every frame while the hub runs: it stands over the anchor of the start island
// (the city's when none is stored), shows the simplified-Chinese variant in that language
// and the other variant in every other, follows both when they change, and hides while
// the party shows its result.
#pragma once

#include "hub/EduLogoConfig.h"

#include <array>

namespace engine {
class GameObject;
}
class EduStateManager;

class EduLogoManager {
public:
    // A logo without its two variants, or a position root without an anchor per island,
    // is a content error.
    explicit EduLogoManager(const EduLogoConfig& config);

    void Update();

private:
    void PlaceOver(int themeId);
    void ShowLanguage(int language);

    EduLogoConfig m_config;
    engine::GameObject* m_baseObject = nullptr;
    // The simplified-Chinese variant, then the other languages'.
    std::array<engine::GameObject*, 2> m_logoArray{};
    const EduStateManager* m_hubState = nullptr;
    int m_startThemeId = -1;
    int m_showLanguageType = -1;
    bool m_show = true;
};
