/*
 * Builds a character model, looks up its parts once by child index and afterwards only switches,
 * places or re-enables them. The parts are raw pointers into the model, so their use hangs on the
 * m_gameObject handle, which turns null when the model goes. Show resets the model through Init
 * before placing it, undoing what an earlier death did to the body. Several switches keep a flag
 * of their last state, so the element can call them every frame and pay only for a change.
 */
#include "run/character/CharacterContainerObject.h"

#include "data/DataManager.h"
#include "data/SettingData.h"
#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "frame/GlobalStringConst.h"
#include "frame/Util.h"
#include "run/RunLayers.h"
#include "run/character/CharacterCollider.h"
#include "run/character/CharacterControllerBoxCollider.h"

#include <algorithm>

namespace {

constexpr int ArrowTypeId = 5;
constexpr int NestedTrailTypeId = 28;

// Null passes straight through and a missing child gives null, so lookups can be chained along a
// path without a check at each step.
engine::Transform* ChildAt(const engine::Transform* transform, int index) {
    return transform && index < transform->ChildCount() ? transform->GetChild(index) : nullptr;
}

engine::GameObject* ObjectOf(const engine::Transform* transform) {
    return transform ? transform->GetGameObject() : nullptr;
}

engine::GameObject* MakeModel(int typeId, engine::Transform* parent) {
    engine::World& world = engine::Engine::Current().GetWorld();
    const std::string path = Util::GetCharacterPrefabPath(typeId);
    try {
        return engine::SceneBuilder::Instantiate(world, engine::Resources::Get(), path, parent);
    } catch (const engine::ContentError& error) {
        engine::Log::Error(std::string("character model ") + error.what());
        // The object made here has no children, so every part lookup in the constructor yields
        // null and the later calls find nothing to switch.
        return world.CreateGameObject(path, parent);
    }
}

bool HighQuality() {
    const SettingData* settings = DataManager::Instance()->GetSettingData();
    return settings && settings->QualityType() == CustomQualityType::HighQuality;
}

} // namespace

CharacterContainerObject::CharacterContainerObject(int characterId, int typeId, engine::Transform* parent,
                                                   std::shared_ptr<engine::Material> tipMaterial)
    : Id(characterId), TypeId(typeId), Shield(nullptr) {
    engine::GameObject* model = MakeModel(typeId, parent);
    m_gameObject = model;
    engine::Transform& root = model->GetTransform();
    m_controller = ObjectOf(ChildAt(&root, 0));
    if (m_controller) {
        m_controllerCollider = m_controller->GetComponent<CharacterControllerBoxCollider>();
        m_controllerPhyCollider = m_controller->GetComponent<engine::Collider>();
        if (m_controllerCollider) {
            m_controllerCollider->CharacterElementId = characterId;
        }
    }
    m_bodyTransform = ChildAt(&root, 1);
    Shield = CharacterShield(ObjectOf(ChildAt(&root, 2)));
    // Without a body there are no view, shadow, trails or colliders to collect; those members keep
    // their null or empty defaults.
    if (!m_bodyTransform) {
        return;
    }
    engine::GameObject* body = m_bodyTransform->GetGameObject();
    m_bodyOriLocalPosition = m_bodyTransform->LocalPosition();
    m_bodyOriLocalRotation = m_bodyTransform->LocalRotation();
    BodyRigidBody = body->GetComponent<engine::Rigidbody>();
    m_bodyCollider = body->GetComponent<CharacterCollider>();
    body->GetComponentsInChildren<engine::Collider>(m_bodyColliderList, true);
    // Tag and layer are set on each collider's own object, because contacts are told apart by the
    // tag of the collider that was hit.
    for (engine::Collider* collider : m_bodyColliderList) {
        collider->GetGameObject()->SetTag(GlobalStringConst::GetString(TagType::Character));
        collider->GetGameObject()->SetLayer(RunLayers::Runner);
    }
    m_view = ObjectOf(ChildAt(m_bodyTransform, 0));
    m_shadow = ObjectOf(ChildAt(m_bodyTransform, 1));
    const engine::Transform* trails = ChildAt(m_bodyTransform, 2);
    m_traileObjectSmall = ObjectOf(ChildAt(trails, 0));
    m_traileObjectBig = ObjectOf(ChildAt(trails, 1));
    // This type keeps its small trail deep under body child 1, along the child path 1, 0, 1, 2, 0.
    // The big trail still comes from the common place.
    if (typeId == NestedTrailTypeId) {
        m_traileObjectSmall =
            ObjectOf(ChildAt(ChildAt(ChildAt(ChildAt(ChildAt(m_bodyTransform, 1), 0), 1), 2), 0));
    }
    // Both trails must start off to agree with m_smallTrailOn and m_bigTrailOn. UpdateTraile acts
    // only when a flag changes, so a trail left on here would stay on.
    SetActive(m_traileObjectSmall, false);
    SetActive(m_traileObjectBig, false);
    // For other types m_arrow stays null, and ShowArrow and HideArrow then change nothing but
    // their flag.
    if (typeId == ArrowTypeId) {
        m_arrow = ObjectOf(ChildAt(m_bodyTransform, 3));
        SetActive(m_arrow, false);
    }
    const engine::MeshRenderer* skinned = m_view ? m_view->GetComponent<engine::MeshRenderer>() : nullptr;
    if (skinned && tipMaterial) {
        // The overlay is a child of the view with the same mesh, so it follows the view's pose and
        // disappears with it when HideView runs.
        m_tip = model->GetWorld().CreateGameObject("tip", &m_view->GetTransform());
        auto* overlay = m_tip->AddComponent<engine::MeshRenderer>();
        overlay->SetMesh(skinned->GetMesh());
        overlay->SetSharedMaterial(std::move(tipMaterial));
        m_tip->SetActive(false);
    }
}

engine::Transform* CharacterContainerObject::Transform() const {
    engine::GameObject* model = m_gameObject.Get();
    return model ? &model->GetTransform() : nullptr;
}

// Null parts are accepted, which lets callers switch trails, arrow or tip without asking whether
// this model has them.
void CharacterContainerObject::SetActive(engine::GameObject* object, bool active) {
    // The model's parts go with the model when the run scene is left.
    if (m_gameObject && object && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

void CharacterContainerObject::SetTip(bool on) {
    SetActive(m_tip, on);
}

// The blob shadow is for the lower quality settings only. The setting is read on every call, so a
// change takes effect the next time the shadow is updated.
void CharacterContainerObject::UpdateShadow(bool show) {
    SetActive(m_shadow, show && !HighQuality());
}

void CharacterContainerObject::Init() {
    if (!m_gameObject) {
        return;
    }
    // A death may have left the body kinematic, or unfrozen and flying. All axes are frozen again
    // and both velocities cleared, so the body stays fixed to where the root is placed.
    if (BodyRigidBody) {
        BodyRigidBody->SetKinematic(false);
        BodyRigidBody->SetConstraints(engine::FreezePositionX | engine::FreezePositionY |
                                      engine::FreezePositionZ | engine::FreezeRotation);
        BodyRigidBody->SetVelocity(glm::vec3(0.0f));
        BodyRigidBody->SetAngularVelocity(glm::vec3(0.0f));
    }
    // Physics moves the body child and not the root, so a thrown body is put back at its original
    // local pose; otherwise it would reappear away from its root.
    if (m_bodyTransform) {
        m_bodyTransform->SetLocalPosition(m_bodyOriLocalPosition);
        m_bodyTransform->SetLocalRotation(m_bodyOriLocalRotation);
    }
    SetTip(false);
    SetActive(m_controller, true);
    UpdateShadow(true);
}

void CharacterContainerObject::Show(const glm::vec3& startPosition, const glm::quat& startRotation) {
    // The reset comes before the placement. It does not touch the body colliders, which is why
    // they are switched on separately at the end.
    Init();
    if (engine::Transform* transform = Transform()) {
        transform->SetPosition(startPosition);
        transform->SetRotation(startRotation);
    }
    ShowBodyCollider();
}

void CharacterContainerObject::Hide() {
    // Cleared first so that UpdateTraile(false) computes both trails as off, whatever they were
    // before.
    ShowTrail = false;
    UpdateTraile(false);
    HideArrow();
    if (engine::Transform* transform = Transform()) {
        const glm::vec3 position = transform->Position();
        // The model stays active and is only lowered to y -100, keeping x and z.
        transform->SetPosition(glm::vec3(position.x, -100.0f, position.z));
    }
}

void CharacterContainerObject::AddToQueue() {
    SetTip(true);
    // With the catch box off, the leader cannot catch a member a second time. Init switches it on
    // again for the next appearance.
    SetActive(m_controller, false);
}

void CharacterContainerObject::RemoveFromeQueue() {
    SetTip(false);
    SetActive(m_shadow, false);
}

void CharacterContainerObject::SetElementId(int id) {
    if (!m_gameObject) {
        return;
    }
    if (m_bodyCollider) {
        m_bodyCollider->BelongElementId = id;
    }
    if (m_controllerCollider) {
        m_controllerCollider->BelongElementId = id;
    }
}

void CharacterContainerObject::UpdateTransform(const glm::vec3& newPosition, const glm::quat& newRotation,
                                               const glm::vec3& newLocalScale) {
    if (engine::Transform* transform = Transform()) {
        transform->SetPosition(newPosition);
        transform->SetRotation(newRotation);
        transform->SetLocalScale(newLocalScale);
    }
}

void CharacterContainerObject::UpdateTraile(bool bigTime) {
    // At most one trail is on: with ShowTrail set, bigTime false gives the small one and bigTime
    // true the big one. With ShowTrail clear, both are off.
    const bool small = ShowTrail && !bigTime;
    const bool big = ShowTrail && bigTime;
    if (small != m_smallTrailOn) {
        SetActive(m_traileObjectSmall, small);
        m_smallTrailOn = small;
    }
    if (big != m_bigTrailOn) {
        SetActive(m_traileObjectBig, big);
        m_bigTrailOn = big;
    }
    m_showTrail = ShowTrail;
}

void CharacterContainerObject::ShowBodyCollider() {
    // The flag starts true, so the model's colliders are taken to be enabled at first. The handle
    // check keeps the loop from touching colliders of a model that is gone.
    if (m_showBodyCollider || !m_gameObject) {
        return;
    }
    m_showBodyCollider = true;
    for (engine::Collider* collider : m_bodyColliderList) {
        collider->SetEnabled(true);
    }
}

void CharacterContainerObject::HideBodyCollider() {
    if (!m_showBodyCollider || !m_gameObject) {
        return;
    }
    m_showBodyCollider = false;
    for (engine::Collider* collider : m_bodyColliderList) {
        collider->SetEnabled(false);
    }
}

void CharacterContainerObject::RenewBodyContacts() {
    if (m_gameObject && m_bodyTransform) {
        engine::Physics::Get().ResetContacts(m_bodyTransform->GetGameObject());
    }
}

void CharacterContainerObject::ShowView() {
    if (!m_viewShow) {
        SetActive(m_view, true);
        m_viewShow = true;
    }
    // Runs even when the view was already shown, so the shadow keeps following the quality setting
    // and returns after RemoveFromeQueue turned it off.
    UpdateShadow(true);
}

void CharacterContainerObject::HideView() {
    if (m_viewShow) {
        SetActive(m_view, false);
        m_viewShow = false;
    }
    SetActive(m_shadow, false);
}

void CharacterContainerObject::ShowArrow() {
    if (!m_showArrow) {
        m_showArrow = true;
        SetActive(m_arrow, true);
    }
}

void CharacterContainerObject::HideArrow() {
    if (m_showArrow) {
        m_showArrow = false;
        SetActive(m_arrow, false);
    }
}

bool CharacterContainerObject::ContainCollier(const engine::Collider* collider) const {
    // Only addresses are compared, so the collider passed in is not read.
    return collider && std::find(m_bodyColliderList.begin(), m_bodyColliderList.end(), collider) !=
                           m_bodyColliderList.end();
}

bool CharacterContainerObject::ContainControlCollier(const engine::Collider* collider) const {
    return collider && collider == m_controllerPhyCollider;
}

bool CharacterContainerObject::EqualObject(const engine::GameObject* object) const {
    return m_gameObject.Get() == object;
}

void CharacterContainerObject::DestorySelf() {
    if (engine::GameObject* model = m_gameObject.Get()) {
        model->GetWorld().Destroy(model);
    }
    // Clearing the handle makes Transform return null and the guarded methods do nothing from here
    // on. The raw part pointers are left as they are, so the handle has to be checked before using
    // them.
    m_gameObject = nullptr;
}
