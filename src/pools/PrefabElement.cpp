/*
 * Carries one pooled copy through its life: made inactive, activated on spawn, deactivated and
 * reparented on return, replaced on a template change, and finally destroyed. The element outlives
 * the scene objects it points to, so its handles change while its address stays. Its package is
 * told of each step after the scene object has been changed.
 */
#include "pools/PrefabElement.h"

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/ClassFactory.h"
#include "frame/context/GameContext.h"
#include "pools/PrefabTemplate.h"

#include <string>

void PrefabElement::Init(const PrefabTemplate& obj, engine::Transform* pTransform, std::string_view name,
                         int initId) {
    engine::GameObject* copy = obj.Instantiate(GameContext::Current().Engine().GetWorld(), pTransform);
    copy->SetName(std::string(name));
    copy->SetActive(false);
    Id = initId;
    Name = name;
    State = false;
    CacheObj = copy;
    CacheTransform = &copy->GetTransform();
    // Last, because the factory picks the package from the copy's tag and the package may read the
    // element's other fields.
    Package = ClassFactory::CreatePrefabPackage(this);
}

void PrefabElement::OnLoad() {
    Activate();
}

void PrefabElement::OnLoad(const glm::vec3& position, const glm::quat& rotation, engine::Transform* parent) {
    CacheTransform->SetPosition(position);
    CacheTransform->SetRotation(rotation);
    if (parent != nullptr) {
        CacheTransform->SetParent(parent);
    }
    Activate();
}

// The serial rises before the package runs, so code called from UsePackage already sees the new
// spawn's number. State turns true only afterwards.
void PrefabElement::Activate() {
    CacheObj->SetActive(true);
    ++m_serial;
    Package->UsePackage();
    State = true;
}

void PrefabElement::OnUnload(engine::Transform* pTrans) {
    if (engine::GameObject* copy = CacheObj.Get()) {
        copy->SetActive(false);
        copy->GetTransform().SetParent(pTrans);
    } else {
        engine::Log::Error("CacheObj  is null  *** " + Name);
    }
    // The package still sees State as true here; the element counts as free only once this has
    // returned.
    Package->ResetPackage();
    State = false;
}

// Neither the serial nor State changes, so a holder's serial from before the swap still matches.
void PrefabElement::UpdatePrefab(const PrefabTemplate& obj, engine::Transform* /*pTransform*/) {
    engine::GameObject& old = *CacheObj;
    engine::Transform* parent = old.GetTransform().Parent();
    engine::GameObject* copy = obj.Instantiate(old.GetWorld(), parent);
    copy->SetName(Name);
    copy->GetTransform().SetPosition(old.GetTransform().Position());
    copy->GetTransform().SetRotation(old.GetTransform().Rotation());
    // A spawned element's new copy shows at once, while a free one's stays hidden.
    copy->SetActive(State);
    // Out of sight at once; the world frees it at the end of the frame.
    old.SetActive(false);
    old.GetWorld().Destroy(&old);
    CacheObj = copy;
    CacheTransform = &copy->GetTransform();
    // The handles must already point to the new copy, since the package rebinds through them.
    Package->UpdatePackage(this);
}

void PrefabElement::DestorySelf() {
    if (engine::GameObject* copy = CacheObj.Get()) {
        copy->GetWorld().Destroy(copy);
    }
    // No pool index is negative, so this value fails the range check in PrefabPool::Unload.
    Id = -1;
    State = false;
    CacheObj = nullptr;
    CacheTransform = nullptr;
    Package.reset();
}
