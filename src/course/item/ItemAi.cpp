/*
 * Adds UFO behaviour to the shared return rule for pooled items. The first tick reads the item's
 * type from its collider and, for a UFO only, starts listening to three theme-change messages. The
 * start message hangs the copy under the camera manager's reference transform, the down message
 * changes the animation, and the end message puts the copy back under its noted parent. Reset
 * undoes this before the next spawn.
 */
#include "course/item/ItemAi.h"

#include "course/item/ItemCollider.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"
#include "frame/bus/EventHandler.h"
#include "frame/bus/NotificationUtil.h"
#include "run/MainManager.h"
#include "run/camera/CameraManager.h"

namespace {

constexpr float UfoStartEffectSeconds = 3.0f;
// The item type's value doubles as the index of the UFO's child under the copy.
constexpr int UfoChild = static_cast<int>(ItemType::Ufo);
constexpr int UfoLiftOff = 1;
constexpr int UfoComeDown = -1;
constexpr int UfoIdle = 0;

engine::Transform* ReferUfo() {
    const MainManager* main = MainManager::Find();
    return main && main->Camera ? main->Camera->ReferUfo.Get() : nullptr;
}

} // namespace

ItemAi::ItemAi(PrefabElement* element)
    : SelfReturnAi(element,
                   {.Pool = ObjectType::Item, .ReturnDistance = ReturnDistance, .LeavesShelter = true}) {
    ReadCopy();
}

// Notes the parent and local placement that Reset later restores, and finds the components of the
// current copy. It runs at construction and again whenever the element changes.
void ItemAi::ReadCopy() {
    engine::Transform* copy = Transform();
    if (copy == nullptr) {
        return;
    }
    m_parent = copy->Parent();
    m_localPosition = copy->LocalPosition();
    m_localScale = copy->LocalScale();
    engine::GameObject& object = *copy->GetGameObject();
    m_itemCollider = object.GetComponent<ItemCollider>();
    m_boxCollider = object.GetComponent<engine::BoxCollider>();
    // A copy with too few children has no UFO animator, and SetUfoState then does nothing.
    engine::Transform* ufo = UfoChild < copy->ChildCount() ? copy->GetChild(UfoChild) : nullptr;
    m_ufoAnimator = ufo ? ufo->GetGameObject()->GetComponent<engine::Animator>() : nullptr;
}

void ItemAi::UpdateObj(PrefabElement* element) {
    // Stops listening before the switch; the next tick listens again if the new copy is a UFO.
    Listen(false);
    SelfReturnAi::UpdateObj(element);
    ReadCopy();
    // This flag is separate from the private one in SelfReturnAi: it is set at the first tick even
    // without a runner, while the base's waits for one.
    m_start = false;
    m_referToTransform = nullptr;
}

void ItemAi::Update() {
    if (!m_start) {
        m_start = true;
        const ItemCollider* collider = m_itemCollider.Get();
        // Read at the first tick and not in the constructor, so a type written to the collider in
        // between is the one used.
        m_type = collider ? collider->Type : ItemType::NoItem;
        Listen(m_type == ItemType::Ufo);
    }
    // Comes last because it may unload the copy.
    SelfReturnAi::Update();
}

void ItemAi::Listen(bool on) {
    // Repeated calls change nothing, so handlers are not added twice and Reset can call this for
    // items that never listened.
    if (on == m_listening) {
        return;
    }
    m_listening = on;
    const EventHandler up = EventHandler::Of<&ItemAi::UfoUp>(this);
    const EventHandler down = EventHandler::Of<&ItemAi::UfoDown>(this);
    const EventHandler landed = EventHandler::Of<&ItemAi::UfoDownFinish>(this);
    if (on) {
        AddEventHandler(MessageType::UFOStartChangeTheme, up);
        AddEventHandler(MessageType::UFODown, down);
        AddEventHandler(MessageType::UFOEndChangeTheme, landed);
    } else {
        RemoveEventHandler(MessageType::UFOStartChangeTheme, up);
        RemoveEventHandler(MessageType::UFODown, down);
        RemoveEventHandler(MessageType::UFOEndChangeTheme, landed);
    }
}

void ItemAi::UfoUp() {
    if (engine::BoxCollider* box = m_boxCollider.Get()) {
        box->SetEnabled(false);
    }
    engine::Transform* copy = Transform();
    m_referToTransform = ReferUfo();
    if (copy == nullptr) {
        return;
    }
    // Without an anchor the copy keeps its parent, but the effect and the lift-off still play.
    if (engine::Transform* anchor = m_referToTransform.Get()) {
        copy->SetParent(anchor, true);
    }
    NotificationUtil::EffectAdd("ufoStartEffect", copy->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                UfoStartEffectSeconds, nullptr);
    SetUfoState(UfoLiftOff);
}

void ItemAi::UfoDown() {
    SetUfoState(UfoComeDown);
}

void ItemAi::UfoDownFinish() {
    if (engine::Transform* copy = Transform()) {
        copy->SetParent(m_parent.Get(), true);
    }
    m_referToTransform = nullptr;
}

void ItemAi::Reset() {
    SelfReturnAi::Reset();
    m_start = false;
    m_referToTransform = nullptr;
    if (engine::Transform* copy = Transform()) {
        // The parent goes first because the local scale and position are relative to it; they were
        // noted under this parent, not under the anchor.
        copy->SetParent(m_parent.Get(), true);
        copy->SetLocalScale(m_localScale);
        copy->SetLocalPosition(m_localPosition);
    }
    // Uses the type of the spawn that is ending, so m_type is cleared only after this test.
    if (m_type == ItemType::Ufo) {
        SetUfoState(UfoIdle);
    }
    Listen(false);
    m_type = ItemType::NoItem;
}

void ItemAi::SetUfoState(int state) {
    if (engine::Animator* animator = m_ufoAnimator.Get()) {
        Util::AnimatorSetInteger(*animator, GlobalIntConst::State, state);
    }
}
