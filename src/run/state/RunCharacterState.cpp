/*
 * Keeps fixed-size copies of the queue's front and the counters behind CanShowCharacter, which
 * compares animals shown with animals joined. UpdateQueueList replaces the copies as a whole, so
 * nothing from an earlier, longer queue remains.
 */
#include "run/state/RunCharacterState.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"

#include <algorithm>

namespace {

// A list {7, 9} becomes {7, 9, -1, -1}; entries past the fourth are dropped. Readers can thus take
// any negative id as an empty slot.
void CopyFirst(RunCharacterState::QueueArray& slots, const std::vector<int>& list) {
    const std::size_t count = std::min(list.size(), slots.size());
    std::copy_n(list.begin(), count, slots.begin());
    std::fill(slots.begin() + static_cast<std::ptrdiff_t>(count), slots.end(), -1);
}

} // namespace

void RunCharacterState::Init() {
    m_showCharacterNum = 0;
    m_listCharacterNum = 0;
    m_characterQueueIdArray.fill(-1);
    m_characterQueueTypeIdArray.fill(-1);
    m_curSaveCharacterList.clear();
    // Only saves reallocations; the list may grow past 32.
    m_curSaveCharacterList.reserve(32);
    m_cacheHasUnFindedCharacter = false;
    m_frontCharacterDizzyNumber = 0;
}

void RunCharacterState::Reset() {
    m_cacheHasUnFindedCharacter = false;
    m_showCharacterNum = 0;
    m_listCharacterNum = 0;
    m_characterQueueIdArray.fill(-1);
    m_curSaveCharacterList.clear();
    m_frontCharacterDizzyNumber = 0;
}

void RunCharacterState::UpdateQueueList(const std::vector<int>& characterQueueIdList,
                                        const std::vector<int>& characterQueueTypeIdList) {
    CopyFirst(m_characterQueueIdArray, characterQueueIdList);
    CopyFirst(m_characterQueueTypeIdArray, characterQueueTypeIdList);
}

void RunCharacterState::HideCharacter() {
    // The floor at 0 keeps an extra hide from leaving a negative count that would unbalance
    // CanShowCharacter.
    m_showCharacterNum = std::max(m_showCharacterNum - 1, 0);
}

void RunCharacterState::ListRemoveCharacter() {
    m_listCharacterNum = std::max(m_listCharacterNum - 1, 0);
}

void RunCharacterState::SaveCharacter(int id) {
    if (CharacterData* characters = DataManager::Instance()->GetCharacterData()) {
        characters->FindCharacter(id);
    }
    // The id is booked even when there is no character data, and repeated ids are kept.
    m_curSaveCharacterList.push_back(id);
}
