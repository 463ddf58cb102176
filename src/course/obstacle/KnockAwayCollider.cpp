/*
 * Handles the knock on a piece of scenery: a contact with a knocking tag shows an effect, plays a
 * sound, turns the object's own collider off and hides it. OnContact fixes the order of these
 * steps and leaves the last to HideSelf, where RockCollider hides its own transform and
 * SkeletonCollider its parent. The effect's name and time and the sound type are read from fields
 * in Load.
 */
#include "course/obstacle/KnockAwayCollider.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "frame/GlobalStringConst.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/observers/SingletonLookup.h"
#include "run/MainManager.h"
#include "run/camera/CameraManager.h"

#include <array>
#include <glm/glm.hpp>

namespace {

constexpr std::array KnockingTags = {
    TagType::Character,          TagType::Crab,    TagType::Bull, TagType::DinoRock,
    TagType::MonkeyBuffCollider, TagType::ItemBody};

// Gives null when there is no main manager, no camera or no Ui; the sound is then still requested,
// with a null parent.
engine::Transform* RunSoundParent() {
    const MainManager* main = MainManager::Find();
    return main && main->Camera ? main->Camera->Ui.Get() : nullptr;
}

} // namespace

void KnockAwayCollider::Load(const engine::FieldReader& fields) {
    ColliderEffectName = fields.GetOr<std::string>("ColliderEffectName", "");
    ColliderEffectTime = fields.GetOr<float>("ColliderEffectTime", 0.0f);
    // Without this field the sound type keeps the value it had, whereas a missing effect name or
    // time is overwritten with an empty string or 0.
    if (fields.Has("ColliderAudioType")) {
        ColliderAudioType =
            static_cast<AudioType>(fields.GetEnum("ColliderAudioType", GlobalStringConst::AudioTypeStr));
    }
}

bool KnockAwayCollider::KnocksAway(const engine::Collider& other) {
    for (const TagType tag : KnockingTags) {
        if (Util::TagCompare(other, tag)) {
            return true;
        }
    }
    return false;
}

void KnockAwayCollider::OnContact(engine::Collider* other) {
    if (other == nullptr || !KnocksAway(*other)) {
        return;
    }
    const glm::vec3 position = GetTransform()->Position();
    const engine::Bounds bounds = other->GetBounds();
    // The point of the other's box nearest to this object: at x 0 against a box from 2 to 4 it is
    // 2. The effect is placed at the object, and this point only serves to work out its rotation.
    const glm::vec3 contact = glm::clamp(position, bounds.Min, bounds.Max);
    NotificationUtil::EffectAdd(ColliderEffectName, position, Util::ColliderRotation(contact, position),
                                ColliderEffectTime, nullptr);
    NotificationUtil::SoundChange(GlobalStringConst::GetString(ColliderAudioType), AudioChangeType::AudioAdd,
                                  RunSoundParent());
    // Out of sight it meets nothing more; its package switches it on again at the next spawn.
    if (engine::Collider* own = GetGameObject()->GetComponent<engine::Collider>()) {
        own->SetEnabled(false);
    }
    HideSelf();
}

void RockCollider::HideSelf() {
    Util::TempHideRock(*GetTransform());
}

void SkeletonCollider::HideSelf() {
    // The collider sits below the bone it stands for, so the parent is hidden; without a parent
    // nothing is hidden, though the collider is already off.
    if (engine::Transform* bone = GetTransform()->Parent()) {
        Util::TempHideObj(*bone);
    }
}
