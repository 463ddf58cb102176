/*
 * Keeps a pool's copies in a vector where an element's Id equals its position, and hands out the
 * lowest free one. A spawn runs FreeIndex, then the element's OnLoad, then CountSpawn; a return
 * goes through Unload, which undoes the counts. Between calls the active and free counts add up to
 * the number of copies, and m_firstFree never passes a free element.
 */
#include "pools/PrefabPool.h"

#include "engine/platform/Log.h"
#include "pools/PrefabPoolParameter.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

PrefabPool::PrefabPool(const PrefabPoolParameter& parameter, engine::Transform* parent)
    : SelfDestory(parameter.SelfDestory), AutoEnsureNumber(parameter.AutoEnsureNumber),
      RandomName(parameter.RandomName), PrefabObject(PrefabTemplate::Load(parameter.ContainPrefab)),
      m_state(&parameter), m_parentTransform(parent) {
    // Add leaves the counts alone, so they are set once after the loop. A ContainNumber of 3 gives
    // Ids 0, 1 and 2, all free; 0 gives an empty pool.
    m_elements.reserve(static_cast<std::size_t>(parameter.ContainNumber));
    for (int i = 0; i < parameter.ContainNumber; ++i) {
        Add();
    }
    m_containNumber = parameter.ContainNumber;
    m_activityNumber = 0;
    m_deactivityNumber = m_containNumber;
}

const std::string& PrefabPool::Id() const {
    return m_state->Id;
}

void PrefabPool::Add() {
    auto element = std::make_unique<PrefabElement>();
    // The size before the push is the new element's position, which keeps Id and index equal.
    element->Init(PrefabObject, m_parentTransform.Get(), m_state->Id, static_cast<int>(m_elements.size()));
    m_elements.push_back(std::move(element));
}

int PrefabPool::FreeIndex() {
    // The search leaves m_firstFree on the element it returns, and CountSpawn relies on that when
    // it steps past it.
    for (; m_firstFree < m_elements.size(); ++m_firstFree) {
        if (!m_elements[m_firstFree]->State) {
            return static_cast<int>(m_firstFree);
        }
    }
    if (!AutoEnsureNumber) {
        return -1;
    }
    // With 3 copies all spawned, m_firstFree is 3 and the new copy gets index 3, so the two still
    // agree. Growing may move the vector's storage, which invalidates spans taken earlier, but
    // pointers to elements stay good.
    Add();
    ++m_containNumber;
    ++m_deactivityNumber;
    return static_cast<int>(m_elements.size()) - 1;
}

PrefabElement* PrefabPool::TakeFree(bool logIndex) {
    const int index = FreeIndex();
    if (index < 0 || index >= m_containNumber) {
        if (logIndex) {
            engine::Log::Error(std::to_string(index));
        }
        engine::Log::Error("pool exception neworder cross : " + Id());
        return nullptr;
    }
    return m_elements[static_cast<std::size_t>(index)].get();
}

void PrefabPool::CountSpawn() {
    // The spawned element was the lowest free one.
    ++m_firstFree;
    ++m_activityNumber;
    --m_deactivityNumber;
}

PrefabElement* PrefabPool::Load() {
    PrefabElement* element = TakeFree(true);
    if (element != nullptr) {
        element->OnLoad();
        CountSpawn();
    }
    return element;
}

PrefabElement* PrefabPool::Load(const glm::vec3& position, const glm::quat& rotation,
                                engine::Transform* parent) {
    PrefabElement* element = TakeFree(false);
    if (element != nullptr) {
        element->OnLoad(position, rotation, parent);
        CountSpawn();
    }
    return element;
}

// Checks the range before State, so a destroyed element is logged while a second return of a free
// one passes silently and leaves the counts untouched.
void PrefabPool::Unload(PrefabElement* element) {
    if (element == nullptr) {
        throw std::invalid_argument("pool '" + Id() + "' was given no element to return");
    }
    if (element->Id < 0 || element->Id >= m_containNumber) {
        engine::Log::Error("pool exception order cross: " + Id());
        return;
    }
    if (!element->State) {
        return;
    }
    --m_activityNumber;
    ++m_deactivityNumber;
    // With 0 to 3 spawned, m_firstFree is 4; returning 1 lowers it to 1, so the next spawn reuses
    // 1 and the search after that skips 2 and 3.
    m_firstFree = std::min(m_firstFree, static_cast<std::size_t>(element->Id));
    element->OnUnload(m_parentTransform.Get());
}

void PrefabPool::UpdatePrefab(const PrefabTemplate& newPrefabObject) {
    // Stored first, so that copies added by later growth also come from the new template.
    PrefabObject = newPrefabObject;
    for (const auto& element : m_elements) {
        element->UpdatePrefab(PrefabObject, m_parentTransform.Get());
        // Follows the rebuild, so it is the new copy that gets deactivated and moved back under
        // the pool's parent; free elements are left alone.
        Unload(element.get());
    }
}

void PrefabPool::UpdatePrefabWithOutHide(const PrefabTemplate& newPrefabObject) {
    PrefabObject = newPrefabObject;
    for (const auto& element : m_elements) {
        element->UpdatePrefab(PrefabObject, m_parentTransform.Get());
    }
}

void PrefabPool::Reset() {
    for (const auto& element : m_elements) {
        Unload(element.get());
    }
}

void PrefabPool::DestoryAll() {
    for (const auto& element : m_elements) {
        element->DestorySelf();
    }
    // Only the owning pointers move, so raw pointers held elsewhere stay valid. Appending keeps
    // the elements of earlier calls as well.
    m_destroyed.insert(m_destroyed.end(), std::make_move_iterator(m_elements.begin()),
                       std::make_move_iterator(m_elements.end()));
    m_elements.clear();
    // Back to zero along with the vector, so a growable pool can start again at index 0.
    m_firstFree = 0;
    m_containNumber = 0;
    m_activityNumber = 0;
    m_deactivityNumber = 0;
}
