// A view of the queue for the rest of the run: the first four members' ids and type ids,
// how many animals are placed on the track against how many joined, the characters found
// in this run, and the crazy and dizzy reports of the character AI.
#pragma once

#include "run/state/RunState.h"

#include <array>
#include <vector>

class RunCharacterState final : public RunState {
public:
    static constexpr int QueueSlots = 4;
    using QueueArray = std::array<int, QueueSlots>;

    RunCharacterState() { Init(); }
    void Init() override;
    void Reset() override;

    // The first four entries of each list, the remaining slots -1 (every frame, from the queue).
    void UpdateQueueList(const std::vector<int>& characterQueueIdList,
                         const std::vector<int>& characterQueueTypeIdList);
    int GetCharacterId(int index) const {
        return m_characterQueueIdArray.at(static_cast<std::size_t>(index));
    }
    int GetCharacterTypeId(int index) const {
        return m_characterQueueTypeIdArray.at(static_cast<std::size_t>(index));
    }
    const QueueArray& GetCharacterQueueTypeIdArray() const { return m_characterQueueTypeIdArray; }

    void ShowCharacter() { ++m_showCharacterNum; }
    void HideCharacter();
    void ListAddCharacter() { ++m_listCharacterNum; }
    void ListRemoveCharacter();
    // Every animal placed on the track has joined the queue or gone.
    bool CanShowCharacter() const { return m_showCharacterNum == m_listCharacterNum; }

    // Marks the character found and books it as found in this run.
    void SaveCharacter(int id);
    const std::vector<int>& GetCharacterSaveList() const { return m_curSaveCharacterList; }
    bool CanShowUnfindedCharacter() const { return m_cacheHasUnFindedCharacter; }
    void UpdateCharacterCacheState(bool state) { m_cacheHasUnFindedCharacter = state; }

    void UpdateCrazyCharacterState(int characterId, int crazyLevel) {
        m_curCrazyCharacter = characterId;
        m_curCrazyLevel = crazyLevel;
    }
    int GetCrazyCharacterId() const { return m_curCrazyCharacter; }
    int GetCrazyCharacterCrazyLevel() const { return m_curCrazyLevel; }
    bool HasCharacterDazzy() const { return m_frontCharacterDizzyNumber != 0; }
    void SetCharacterDizzyState(bool dizzyState) { m_frontCharacterDizzyNumber = dizzyState ? 1 : 0; }
    int GetCharacterListNum() const { return m_listCharacterNum; }
    int GetCharacterShowNum() const { return m_showCharacterNum; }
    void Dead() {}

private:
    int m_showCharacterNum = 0;
    int m_listCharacterNum = 0;
    QueueArray m_characterQueueIdArray{};
    QueueArray m_characterQueueTypeIdArray{};
    std::vector<int> m_curSaveCharacterList;
    bool m_cacheHasUnFindedCharacter = false;
    int m_curCrazyCharacter = 0;
    int m_curCrazyLevel = 0;
    int m_frontCharacterDizzyNumber = 0;
};
