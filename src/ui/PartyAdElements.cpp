/*
 * Keeps the sponsor rows in step with the party data and the popularity level. Both row types
 * compare fresh values with cached ones on each tick and touch the widgets on a difference. The
 * logo is drawn by one shared function, which also deals with empty slots.
 */
#include "ui/PartyAdElements.h"

#include "data/DataManager.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/GlobalStringConst.h"
#include "frame/types/LanguageType.h"
#include "services/LocalizationManager.h"
#include "ui/ButtonParts.h"

using buttonparts::SetShown;

namespace {

// Added to a sponsor's id to find its Chinese logo: sponsor 3 is looked up under 103.
constexpr int ChineseIconOffset = 100;

const PartyData& Party() {
    return *DataManager::Instance()->GetPartyData();
}

int Level() {
    return DataManager::Instance()->GetPopularityData()->PopularityLevel();
}

} // namespace

// An empty slot (no sponsor drawn yet) shows no logo.
void ShowSponsorIcon(const engine::Handle<engine::Sprite>& icon, int adId) {
    engine::Sprite* sprite = icon.Get();
    if (!sprite) {
        return;
    }
    const bool chinese =
        LocalizationManager::Instance()->GetLanguageType() == static_cast<int>(LanguageType::SimpleChinese);
    // A negative id must skip the lookup: with the offset added, -1 would search for key 99
    // instead of counting as empty.
    const auto name = adId < 0
                          ? GlobalStringConst::AdIconNameDic.end()
                          : GlobalStringConst::AdIconNameDic.find(chinese ? adId + ChineseIconOffset : adId);
    // An id without an entry in the table is treated like an empty slot: the sprite is disabled
    // and keeps its former name.
    const bool sponsored = name != GlobalStringConst::AdIconNameDic.end();
    if (sponsored) {
        sprite->SetSpriteName(name->second);
    }
    sprite->SetEnabled(sponsored);
}

// The hidden row matches m_show = false, so the first tick switches it on only if the level is
// already high enough.
AdElement::AdElement(const engine::PartScope& row)
    : m_baseObject(row.Require<engine::GameObject>("")), m_icon(row.Require<engine::Sprite>("Icon")),
      m_achieveLabel(buttonparts::DynamicLabel(row, "Reward")) {
    SetShown(m_baseObject, false);
}

void AdElement::Update(int rank) {
    const PartyData& party = Party();
    const int level = Level();
    if (const bool open = level >= party.GetAdElementUnlockPopularityLevel(rank); open != m_show) {
        m_show = open;
        SetShown(m_baseObject, open);
    }
    // Logo and coins are refreshed while the row is still locked too, so it is up to date when it
    // opens.
    if (const int adId = party.GetAdId(rank); adId != m_adId) {
        m_adId = adId;
        ShowSponsorIcon(m_icon, adId);
    }
    // The amount depends on the level and not on the rank, so rows ticked at the same level show
    // the same coins.
    if (const int coins = party.GetAdElementAchieve(level); coins != m_curShowAchieveNum) {
        m_curShowAchieveNum = coins;
        buttonparts::ShowValue(m_achieveLabel, coins);
    }
}

// The starting looks match m_watched = false; Update switches them on a change alone, so the two
// must agree.
SpecialAdElement::SpecialAdElement(const engine::PartScope& row)
    : m_baseObject(row.Require<engine::GameObject>("")), m_icon(row.Require<engine::Sprite>("Icon")),
      m_watchedObj(row.Require<engine::GameObject>("Watched")),
      m_notWatchedObj(row.Require<engine::GameObject>("NotWatched")),
      m_watchedLabel(buttonparts::DynamicLabel(row, "Watched/Reward")),
      m_previewLabel(buttonparts::DynamicLabel(row, "NotWatched/Preview")) {
    SetShown(m_baseObject, true);
    SetShown(m_watchedObj, false);
    SetShown(m_notWatchedObj, true);
}

void SpecialAdElement::Update() {
    const PartyData& party = Party();
    if (party.HasSpecialAd != m_watched) {
        m_watched = party.HasSpecialAd;
        SetShown(m_watchedObj, m_watched);
        SetShown(m_notWatchedObj, !m_watched);
    }
    // Slot 0 holds the advert sponsor.
    if (const int adId = party.GetAdId(0); adId != m_adId) {
        m_adId = adId;
        ShowSponsorIcon(m_icon, adId);
    }
    // Both labels get the amount, so the look that comes on at a switch already reads correctly.
    if (const int coins = party.GetSpecialAdAchieve(Level()); coins != m_curShowAchieveNum) {
        m_curShowAchieveNum = coins;
        buttonparts::ShowValue(m_watchedLabel, coins);
        buttonparts::ShowValue(m_previewLabel, coins);
    }
}
