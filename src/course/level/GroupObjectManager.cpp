/*
 * Places the objects of one arrangement and gives them back, each array slot matching the
 * arrangement's entry of the same index. Show loads a copy from the type's pool, positions it and
 * records it with its serial; Remove hands that pair back and clears the slot. UpdateGroup leaves
 * the slots alone, so objects still out must be removed before it: Remove finds the pool by the
 * type of the current arrangement.
 */
#include "course/level/GroupObjectManager.h"

#include "engine/platform/Log.h"
#include "pools/PoolManager.h"
#include "pools/PrefabElement.h"
#include "pools/SpawnPool.h"

#include <algorithm>
#include <string>

namespace {

SpawnPool* SpawnPoolOf(ObjectType type) {
    return PoolManager::Instance()->GetSpawnPool(type);
}

} // namespace

// The array length comes from the first arrangement's type and UpdateGroup does not change it, so
// a later arrangement should be of the same type.
GroupObjectManager::GroupObjectManager(const GroupParameters& parameters, const glm::vec3& centerPosition,
                                       int xRandom, int yRandom, int zRandom)
    : m_centerPosition(centerPosition), m_parameters(&parameters),
      m_prefabElementArray(static_cast<std::size_t>(ObjectNumber(parameters.ObjectsType))) {
    UpdateGroup(parameters, centerPosition, xRandom, yRandom, zRandom);
}

void GroupObjectManager::UpdateGroup(const GroupParameters& newParameters, const glm::vec3& newCenterPositon,
                                     int xRandom, int yRandom, int zRandom) {
    m_parameters = &newParameters;
    m_centerPosition = newCenterPositon;
    m_xRandom = xRandom;
    m_yRandom = yRandom;
    m_zRandom = zRandom;
    // Three factors of 1 leave an offset as it is, so the multiplication is needed only for other
    // values.
    m_needFlip = !(xRandom == 1 && yRandom == 1 && zRandom == 1);
}

int GroupObjectManager::ObjectNumber(ObjectType type) {
    switch (type) {
    case ObjectType::Landforms:
        return 1;
    case ObjectType::Obstacle:
        return 26;
    case ObjectType::Decorate:
        return 112;
    case ObjectType::Item:
        return 96;
    default:
        return 0;
    }
}

glm::vec3 GroupObjectManager::GetCurPosition(const glm::vec3& offset) const {
    if (!m_needFlip) {
        return offset;
    }
    // Factors (-1, 1, 1) turn the offset (4, 0, 2) into (-4, 0, 2).
    return {offset.x * static_cast<float>(m_xRandom), offset.y * static_cast<float>(m_yRandom),
            offset.z * static_cast<float>(m_zRandom)};
}

int GroupObjectManager::PlacedCount() const {
    // The shorter list decides, so that an index is valid in both: 5 names with 4 offsets place 4
    // objects.
    const std::size_t named =
        std::min(m_parameters->ContainObjects.size(), m_parameters->ContainObjectPositions.size());
    if (named > m_prefabElementArray.size()) {
        engine::Log::Error("group \"" + m_parameters->Id + "\" names " + std::to_string(named) +
                           " objects; only " + std::to_string(m_prefabElementArray.size()) + " are placed");
        return static_cast<int>(m_prefabElementArray.size());
    }
    return static_cast<int>(named);
}

void GroupObjectManager::Show(int index) {
    const std::string& name = m_parameters->ContainObjects[static_cast<std::size_t>(index)];
    SpawnPool* pool = SpawnPoolOf(m_parameters->ObjectsType);
    PrefabElement* element = pool != nullptr ? pool->Load(name) : nullptr;
    // A missing pool and a pool that gives no copy are treated alike: this slot is left untouched
    // and the caller goes on with the next object.
    if (element == nullptr) {
        engine::Log::Warning("group \"" + m_parameters->Id + "\": no free \"" + name +
                             "\" to place; left out");
        return;
    }
    const glm::vec3 offset =
        GetCurPosition(m_parameters->ContainObjectPositions[static_cast<std::size_t>(index)]);
    element->CacheTransform->SetPosition(m_centerPosition + offset);
    m_prefabElementArray[static_cast<std::size_t>(index)] = {element, element->Serial()};
}

void GroupObjectManager::Remove(int index) {
    BorrowedElement& entry = m_prefabElementArray[static_cast<std::size_t>(index)];
    // An empty slot has nothing to return, so removing it again does nothing.
    if (entry.Element != nullptr) {
        if (SpawnPool* pool = SpawnPoolOf(m_parameters->ObjectsType)) {
            pool->UnloadIgnoreSelfDestory(entry.Element, entry.Serial);
        }
    }
    entry = {};
}

void GroupObjectManager::ShowObjects() {
    const int count = PlacedCount();
    for (int i = 0; i < count; ++i) {
        Show(i);
    }
}

void GroupObjectManager::ShowHalf(bool isFront) {
    const int count = PlacedCount();
    for (int i = 0; i < count; ++i) {
        const bool front =
            GetCurPosition(m_parameters->ContainObjectPositions[static_cast<std::size_t>(i)]).x <= 0.0f;
        if (front == isFront) {
            Show(i);
        }
    }
}

void GroupObjectManager::RemoveHalf(bool isFront) {
    const int count = PlacedCount();
    for (int i = 0; i < count; ++i) {
        const bool front = m_parameters->ContainObjectPositions[static_cast<std::size_t>(i)].x <= 0.0f;
        if (front == isFront) {
            Remove(i);
        }
    }
    if (!isFront) {
        std::fill(m_prefabElementArray.begin(), m_prefabElementArray.end(), BorrowedElement{});
    }
}

void GroupObjectManager::RemoveObjects() {
    // Runs over the whole array rather than PlacedCount, so it also reaches slots past the end of
    // the current arrangement.
    for (int i = 0; i < static_cast<int>(m_prefabElementArray.size()); ++i) {
        Remove(i);
    }
}
