/*
 * Watches the stone's renderer and acts when its visibility changes. The first tick that finds the
 * stone active and visible sets m_start; a later tick that finds it out of sight takes the element
 * from the shelter and unloads it to the Decorate pool. Construction and UpdateObj share
 * ReadParts, so a rebuilt copy gets fresh handles.
 */
#include "course/obstacle/TombAi.h"

#include "course/package/PackageParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "frame/observers/SingletonLookup.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"

TombAi::TombAi(PrefabElement* element) : Ai(element) {
    ReadParts();
}

void TombAi::UpdateObj(PrefabElement* element) {
    Ai::UpdateObj(element);
    ReadParts();
    // The rebuilt stone has not been seen yet, so it must come into sight before it can be
    // returned.
    m_start = false;
}

void TombAi::ReadParts() {
    const engine::Transform* copy = Transform();
    engine::GameObject* tomb = copy ? copy->GetGameObject()->FindChild("tomb") : nullptr;
    m_tomb = tomb;
    m_tombRenderer = tomb ? tomb->GetComponent<engine::MeshRenderer>() : nullptr;
    if (m_tombRenderer.Get() == nullptr && m_element != nullptr) {
        packageparts::LogMissing(*m_element, "child \"tomb\" with a mesh renderer");
    }
}

void TombAi::Update() {
    const engine::GameObject* tomb = m_tomb.Get();
    const engine::MeshRenderer* renderer = m_tombRenderer.Get();
    if (tomb == nullptr || renderer == nullptr) {
        return;
    }
    if (!m_start) {
        m_start = tomb->ActiveInHierarchy() && renderer->IsVisible();
        return;
    }
    if (renderer->IsVisible()) {
        return;
    }
    // Cleared before the pools are used, so one sighting leads to one unload at most.
    m_start = false;
    PoolManager* pools = PoolManager::Find();
    if (pools == nullptr) {
        return;
    }
    pools->Shelter.RemoveTramp(m_element);
    if (SpawnPool* decorate = pools->GetSpawnPool(ObjectType::Decorate)) {
        decorate->Unload(m_element);
    }
}
