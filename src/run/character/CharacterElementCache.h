// The pool of character elements of a theme, by element id: built at the start of a run
// (the start character, then the theme's random characters), rebuilt at a theme change
// with the queue's survivors first. It hands out free elements to cages, hides those left
// behind and answers contact questions. The character manager owns it.
#pragma once

#include "run/character/CharacterElement.h"

#include <memory>
#include <vector>

class CharacterElementCache {
public:
    // The models go under the scene's "PoolRoot"; `tipMaterial` is the members' overlay.
    CharacterElementCache(int cacheSize, float baseScale, std::shared_ptr<engine::Material> tipMaterial);

    void FirstInitHeadCharacter();
    void UpdataCache();
    void RestCharacterAdd(int no) { m_lastInQueueNo.push_back(no); }
    // A random free new element with that found state; null when there is none.
    CharacterElement* GetUnActivityCharacter(bool isFinded) const;
    // Null when the id is outside the store.
    CharacterElement* GetCharacterElement(int no) const;
    void Update(float leaderSpeedScale);
    void DisactivityUnuseCharacter(float positionX);
    bool CheckColliderIsGod(const engine::Collider* collider) const;
    bool CheckColliderIsBig(const engine::Collider* collider) const;
    void HitUnfindCharacter(const engine::Collider* collider);
    void HideCharacterElement(int id);
    bool IsCharacterElementCacheHasUnfindedCharacter() const;
    void DestoryCache();
    int Size() const { return static_cast<int>(m_storeList.size()); }

    std::vector<CharacterElement*> LastRestCharacterList;

private:
    engine::Transform* Parent() const;
    std::unique_ptr<CharacterElement> Make(int characterId, int elementId) const;
    void AddThemeCharacters(std::vector<std::unique_ptr<CharacterElement>>& store) const;

    int m_cacheSize;
    float m_baseScale;
    std::shared_ptr<engine::Material> m_tipMaterial;
    std::vector<std::unique_ptr<CharacterElement>> m_storeList;
    int m_newCharacterStartId = 0;
    std::vector<int> m_lastInQueueNo;
};
