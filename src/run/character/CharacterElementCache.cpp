/*
 * Keeps the elements in one list whose index is the element id, with the runners at the front and
 * the free animals from m_newCharacterStartId on. Ids given to RestCharacterAdd pile up until
 * UpdataCache moves those elements to the front of a new list and fills the rest from the theme.
 * LastRestCharacterList points at elements this list owns, so a rebuild refills it and its
 * pointers must not be kept across one.
 */
#include "run/character/CharacterElementCache.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "run/state/RunStateManager.h"
#include "run/state/RunThemeState.h"

namespace {

// Elements this far behind the leader are hidden.
constexpr float HideDistance = 70.0f;

CharacterData& Characters() {
    return *DataManager::Instance()->GetCharacterData();
}

} // namespace

CharacterElementCache::CharacterElementCache(int cacheSize, float baseScale,
                                             std::shared_ptr<engine::Material> tipMaterial)
    : m_cacheSize(cacheSize), m_baseScale(baseScale), m_tipMaterial(std::move(tipMaterial)) {
    LastRestCharacterList.reserve(static_cast<std::size_t>(cacheSize) + 16);
    m_lastInQueueNo.reserve(static_cast<std::size_t>(cacheSize) + 16);
}

// The root is looked up again for each element made. A missing root is logged and the element gets
// a null parent.
engine::Transform* CharacterElementCache::Parent() const {
    engine::GameObject* root = engine::Engine::Current().GetWorld().Find("PoolRoot");
    if (!root) {
        engine::Log::Error("character models: the scene has no \"PoolRoot\"");
        return nullptr;
    }
    return &root->GetTransform();
}

std::unique_ptr<CharacterElement> CharacterElementCache::Make(int characterId, int elementId) const {
    return std::make_unique<CharacterElement>(characterId, elementId, m_baseScale, Parent(), m_tipMaterial);
}

// Ids carry on from the current size, which keeps id and index equal: with 3 elements already
// stored, the first new one gets id 3.
void CharacterElementCache::AddThemeCharacters(std::vector<std::unique_ptr<CharacterElement>>& store) const {
    const ThemeType theme = RunStateManager::Current().Theme->CurThemeType;
    const std::vector<int>& ids = Characters().GetRandomCharacterShowInTheme(theme, m_cacheSize);
    for (const int id : ids) {
        store.push_back(Make(id, static_cast<int>(store.size())));
    }
}

void CharacterElementCache::FirstInitHeadCharacter() {
    LastRestCharacterList.clear();
    m_lastInQueueNo.clear();
    // DestorySelf has to run while the list still owns the elements; clear then frees them.
    DestoryCache();
    m_storeList.clear();
    int start = DataManager::Instance()->GetGameData()->StartCharacterId;
    if (start < 0) {
        start = Characters().GetRandomUnlockCharacter();
    }
    m_storeList.push_back(Make(start, 0));
    // Id 0 is the runner, so the search for free elements starts at 1 and cannot hand it to a
    // cage.
    m_newCharacterStartId = 1;
    AddThemeCharacters(m_storeList);
    LastRestCharacterList.push_back(m_storeList.front().get());
}

// Survivors are renumbered in the order they were recorded: if 5 and then 2 left the queue, 5
// becomes id 0, 2 becomes id 1 and new animals start at id 2. Ids held from before the call are
// stale afterwards.
void CharacterElementCache::UpdataCache() {
    LastRestCharacterList.clear();
    std::vector<std::unique_ptr<CharacterElement>> store;
    store.reserve(m_storeList.size());
    for (const int no : m_lastInQueueNo) {
        // An id listed twice finds its slot emptied by the first move and is skipped, as is one
        // outside the store.
        if (no < 0 || no >= Size() || !m_storeList[static_cast<std::size_t>(no)]) {
            continue;
        }
        std::unique_ptr<CharacterElement> survivor = std::move(m_storeList[static_cast<std::size_t>(no)]);
        // A survivor still shown (no frame hid it since it left) leaves the shown count first.
        survivor->Hide();
        survivor->Id = static_cast<int>(store.size());
        survivor->Init();
        LastRestCharacterList.push_back(survivor.get());
        store.push_back(std::move(survivor));
    }
    m_newCharacterStartId = static_cast<int>(store.size());
    m_lastInQueueNo.clear();
    // Moved-out slots are null by now, so just the elements left behind are torn down.
    DestoryCache();
    AddThemeCharacters(store);
    m_storeList = std::move(store);
}

CharacterElement* CharacterElementCache::GetUnActivityCharacter(bool isFinded) const {
    const int count = Size() - m_newCharacterStartId;
    if (count <= 0) {
        return nullptr;
    }
    // A random start and a wrapping walk visit each slot once: with 5 slots and a start of 3 the
    // offsets are 3, 4, 0, 1, 2.
    const int start = engine::Random::Get().Range(0, count);
    for (int i = 0; i < count; ++i) {
        CharacterElement* element =
            m_storeList[static_cast<std::size_t>(m_newCharacterStartId + (start + i) % count)].get();
        if (!element->Activity && element->IsFinded() == isFinded) {
            return element;
        }
    }
    return nullptr;
}

CharacterElement* CharacterElementCache::GetCharacterElement(int no) const {
    return no >= 0 && no < Size() ? m_storeList[static_cast<std::size_t>(no)].get() : nullptr;
}

void CharacterElementCache::Update(float leaderSpeedScale) {
    for (const auto& element : m_storeList) {
        if (element->Activity) {
            element->Update(leaderSpeedScale);
        }
    }
}

void CharacterElementCache::DisactivityUnuseCharacter(float positionX) {
    for (const auto& element : m_storeList) {
        // With the leader at x 100, an element at 29 is hidden and one at 30 stays.
        if (element->Activity && element->State.CurPosition.x < positionX - HideDistance) {
            element->Hide();
        }
    }
}

bool CharacterElementCache::CheckColliderIsGod(const engine::Collider* collider) const {
    for (const auto& element : m_storeList) {
        if (element->Activity && element->CheckColliderIsGod(collider)) {
            return true;
        }
    }
    return false;
}

bool CharacterElementCache::CheckColliderIsBig(const engine::Collider* collider) const {
    for (const auto& element : m_storeList) {
        if (element->Activity && element->CheckColliderIsBig(collider)) {
            return true;
        }
    }
    return false;
}

void CharacterElementCache::HitUnfindCharacter(const engine::Collider* collider) {
    for (const auto& element : m_storeList) {
        if (element->Activity && element->ContainerObject.ContainControlCollier(collider)) {
            element->Ai.OnHit();
        }
    }
}

void CharacterElementCache::HideCharacterElement(int id) {
    if (CharacterElement* element = GetCharacterElement(id)) {
        element->Hide();
    }
}

// Hidden elements count too, so the answer covers the whole store and not just what is shown.
bool CharacterElementCache::IsCharacterElementCacheHasUnfindedCharacter() const {
    for (const auto& element : m_storeList) {
        if (element && !element->IsFinded()) {
            return true;
        }
    }
    return false;
}

void CharacterElementCache::DestoryCache() {
    for (const auto& element : m_storeList) {
        if (element) {
            element->DestorySelf();
        }
    }
}
