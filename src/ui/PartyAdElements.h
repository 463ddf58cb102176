// The rows of the sponsor panel: a sponsor of rank 1 to 5 (its logo "Icon" and the coins it
// gives, "Reward"), shown once the popularity level reaches the rank; and the advert sponsor
// ("Icon", the "Watched" look with its coins on "Watched/Reward" after the advert was seen,
// else the "NotWatched" look with the coins on "NotWatched/Preview"). The sponsor panel
// builds and ticks them.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class PartScope;
class Sprite;
} // namespace engine
class AutoCreateDynamicLabel;

// The sponsor logo of sponsor `adId` in the party atlas (Chinese players see the second set);
// an empty slot hides the logo.
void ShowSponsorIcon(const engine::Handle<engine::Sprite>& icon, int adId);

class AdElement {
public:
    // The row hidden.
    explicit AdElement(const engine::PartScope& row);
    void Update(int rank);

private:
    engine::Handle<engine::GameObject> m_baseObject;
    engine::Handle<engine::Sprite> m_icon;
    engine::Handle<AutoCreateDynamicLabel> m_achieveLabel;
    int m_adId = -2;
    int m_curShowAchieveNum = -1;
    bool m_show = false;
};

class SpecialAdElement {
public:
    // The row shown.
    explicit SpecialAdElement(const engine::PartScope& row);
    void Update();

private:
    engine::Handle<engine::GameObject> m_baseObject;
    engine::Handle<engine::Sprite> m_icon;
    engine::Handle<engine::GameObject> m_watchedObj;
    engine::Handle<engine::GameObject> m_notWatchedObj;
    engine::Handle<AutoCreateDynamicLabel> m_watchedLabel;
    engine::Handle<AutoCreateDynamicLabel> m_previewLabel;
    int m_adId = -2;
    int m_curShowAchieveNum = -1;
    bool m_watched = false;
};
