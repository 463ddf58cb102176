// The scene model of one character element: an instance of its type's model under
// "PoolRoot" with the catch box (child 0), the body (child 1: view, blob shadow, trails,
// arrow) and the shield icons (child 2). The element shows, hides, places and dresses it.
#pragma once

#include "engine/core/Handle.h"
#include "run/character/CharacterShield.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
class Rigidbody;
class Transform;
} // namespace engine
class CharacterCollider;
class CharacterControllerBoxCollider;

class CharacterContainerObject {
public:
    // A missing model logs one line and leaves an empty object in its place. `tipMaterial`
    // (may be null) is the overlay that queue members wear over their view.
    CharacterContainerObject(int characterId, int typeId, engine::Transform* parent,
                             std::shared_ptr<engine::Material> tipMaterial);

    void Init();
    void Show(const glm::vec3& startPosition, const glm::quat& startRotation);
    void Hide();
    void AddToQueue();
    void RemoveFromeQueue();
    void SetElementId(int id);
    void UpdateTransform(const glm::vec3& newPosition, const glm::quat& newRotation,
                         const glm::vec3& newLocalScale);
    void UpdateTraile(bool bigTime);
    void ShowBodyCollider();
    void HideBodyCollider();
    // The body's contacts end at the next physics step and start again if they still
    // touch, so what the body is in acts on it anew.
    void RenewBodyContacts();
    void ShowView();
    void HideView();
    void ShowArrow();
    void HideArrow();
    bool ContainCollier(const engine::Collider* collider) const;
    bool ContainControlCollier(const engine::Collider* collider) const;
    bool EqualObject(const engine::GameObject* object) const;
    void DestorySelf();

    // Null once the model is gone.
    engine::Transform* Transform() const;
    engine::Rigidbody* BodyRigidBody = nullptr;
    int Id;
    int TypeId;
    bool ShowTrail = false;
    CharacterShield Shield;

private:
    void SetActive(engine::GameObject* object, bool active);
    void SetTip(bool on);
    void UpdateShadow(bool show);

    engine::Handle<engine::GameObject> m_gameObject;
    engine::Transform* m_bodyTransform = nullptr;
    glm::vec3 m_bodyOriLocalPosition{0.0f};
    glm::quat m_bodyOriLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    CharacterCollider* m_bodyCollider = nullptr;
    std::vector<engine::Collider*> m_bodyColliderList;
    bool m_showBodyCollider = true;
    engine::GameObject* m_tip = nullptr;
    CharacterControllerBoxCollider* m_controllerCollider = nullptr;
    engine::Collider* m_controllerPhyCollider = nullptr;
    engine::GameObject* m_controller = nullptr;
    engine::GameObject* m_view = nullptr;
    bool m_viewShow = true;
    engine::GameObject* m_shadow = nullptr;
    engine::GameObject* m_traileObjectSmall = nullptr;
    engine::GameObject* m_traileObjectBig = nullptr;
    bool m_showTrail = false;
    bool m_smallTrailOn = false;
    bool m_bigTrailOn = false;
    engine::GameObject* m_arrow = nullptr;
    bool m_showArrow = false;
};
