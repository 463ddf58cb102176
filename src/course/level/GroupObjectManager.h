// One placed arrangement of a group instance: the objects it names, borrowed from the
// spawn pool of its type and put at the group centre plus their (mirrored) offsets. The
// group instance (MixGroupsObjectManager) shows and returns them, whole or by halves.
#pragma once

#include "course/level/LevelConfig.h"
#include "frame/types/ObjectType.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

struct PrefabElement;

class GroupObjectManager {
public:
    // A borrowed object and the spawn serial it had when this arrangement took it: it is
    // returned only while it is still that spawn.
    struct BorrowedElement {
        PrefabElement* Element = nullptr;
        std::uint32_t Serial = 0;
    };

    // The element array is sized once here, by the arrangement's type.
    GroupObjectManager(const GroupParameters& parameters, const glm::vec3& centerPosition, int xRandom = 1,
                       int yRandom = 1, int zRandom = 1);

    // Re-aims the slot at a new arrangement, centre and mirror; the element array is kept.
    void UpdateGroup(const GroupParameters& newParameters, const glm::vec3& newCenterPositon, int xRandom = 1,
                     int yRandom = 1, int zRandom = 1);

    void ShowObjects();
    // The front half is the one at the lower x (offset x after mirroring 0 or below).
    void ShowHalf(bool isFront);
    // By the configured offset x; the back half also clears the whole array.
    void RemoveHalf(bool isFront);
    void RemoveObjects();

    // How many objects an arrangement of the type may place.
    static int ObjectNumber(ObjectType type);
    // The offset with the mirror signs applied.
    glm::vec3 GetCurPosition(const glm::vec3& offset) const;

    const GroupParameters& Parameters() const { return *m_parameters; }
    const glm::vec3& CenterPosition() const { return m_centerPosition; }
    const std::vector<BorrowedElement>& Elements() const { return m_prefabElementArray; }

private:
    // How many entries of the arrangement this slot places.
    int PlacedCount() const;
    void Show(int index);
    void Remove(int index);

    glm::vec3 m_centerPosition;
    const GroupParameters* m_parameters;
    std::vector<BorrowedElement> m_prefabElementArray;
    int m_xRandom = 1;
    int m_yRandom = 1;
    int m_zRandom = 1;
    bool m_needFlip = false;
};
