/*
 * Ties one hub slot to its character's record and puts the model in it once the record says the
 * character is found. The constructor marks the slot for taps, looks the record up and runs Update
 * once; from then on Update polls the record's Finded flag and acts only when it changes. The
 * first showing instantiates the model, keeps its anchors and animator, and registers the
 * container with EduManager, whose marker code later calls Select.
 */
#include "hub/EduCharacterContainer.h"

#include "data/CharacterData.h"
#include "data/CharacterElementData.h"
#include "data/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"
#include "hub/Edu3DObjectTag.h"
#include "hub/EduCharacterTag.h"
#include "hub/EduManager.h"

#include <stdexcept>
#include <string>

namespace {

constexpr float ModelScale = 1.23f;

} // namespace

EduCharacterContainer::EduCharacterContainer(engine::Transform& container)
    : ContainerTransform(&container), ContainerObj(container.GetGameObject()) {
    const EduCharacterTag* tag = ContainerObj->GetComponent<EduCharacterTag>();
    if (!tag) {
        throw engine::ContentError("hub slot '" + ContainerObj->Name() + "' has no EduCharacterTag");
    }
    CharacterId = tag->CharacterId;
    // A tag already on the slot is reused, otherwise one is added. Its id and type are overwritten
    // either way, so that EduInputManager resolves a tap on the slot or its model to this
    // character.
    m_3dObjectTag = ContainerObj->GetComponent<Edu3DObjectTag>();
    if (!m_3dObjectTag) {
        m_3dObjectTag = ContainerObj->AddComponent<Edu3DObjectTag>();
    }
    m_3dObjectTag->Id = CharacterId;
    m_3dObjectTag->Type = Edu3DObjectType::Character;
    try {
        Data = &DataManager::Instance()->GetCharacterData()->GetCharacterElementData(CharacterId);
    } catch (const std::out_of_range&) {
        throw engine::ContentError("hub slot '" + ContainerObj->Name() + "' names character " +
                                   std::to_string(CharacterId) + ", which the character records do not list");
    }
    CameraTargetTransform = container.ChildCount() > 0 ? container.GetChild(0) : nullptr;
    // The flag and the object must start out hidden together, because Update compares the record
    // with the flag alone. A character that is already found is then shown by the Update call
    // below.
    m_showCharacter = false;
    ContainerObj->SetActive(false);
    Update();
}

void EduCharacterContainer::Update() {
    if (Data->Finded == m_showCharacter) {
        return;
    }
    m_showCharacter = Data->Finded;
    ContainerObj->SetActive(m_showCharacter);
    if (m_showCharacter) {
        ShowCharacter();
    }
}

void EduCharacterContainer::Select() {
    if (m_showCharacter && m_animator) {
        Util::AnimatorSetBool(m_animator, GlobalIntConst::Trigger, true);
    }
}

// A character without a hub model shows an empty slot: it is not entered with the driver,
// so the marker and the screens' pointer leave it alone.
void EduCharacterContainer::ShowCharacter() {
    // A slot that is hidden and shown again keeps its model, so nothing is instantiated or
    // registered twice.
    if (CharacterObject) {
        return;
    }
    engine::Resources& resources = engine::Resources::Get();
    const std::string path = Util::GetEduCharacterPrefabPath(Data->TypeId);
    // ShowCharacter runs on a change of Finded and not on each tick, so this warning does not
    // repeat every frame. CharacterObject and m_animator stay null, which turns Select into a
    // no-op.
    if (!resources.Exists(path)) {
        engine::Log::Warning(engine::Resources::DisplayName(path) + ": no hub model for character " +
                             std::to_string(CharacterId) + "; its slot stays empty");
        return;
    }
    CharacterObject =
        engine::SceneBuilder::Instantiate(ContainerObj->GetWorld(), resources, path, ContainerTransform);
    CharacterTransform = &CharacterObject->GetTransform();
    CharacterTransform->SetLocalPosition(glm::vec3(0.0f));
    CharacterTransform->SetLocalEulerAngles(glm::vec3(0.0f));
    CharacterTransform->SetLocalScale(glm::vec3(ModelScale));
    SelectEffect = CharacterTransform->Find("select");
    SelectCircle = CharacterTransform->Find("select_quan");
    const engine::Transform* body = CharacterTransform->Find("body");
    m_animator = body ? body->GetGameObject()->GetComponent<engine::Animator>() : nullptr;
    // Registration comes last because the driver reads the anchors and the transform through this
    // pointer. The driver keeps the address, so the container must not move or be destroyed while
    // it is registered.
    if (EduManager* hub = EduManager::Find()) {
        hub->RegistCharacterTransform(*this, CharacterId);
    }
}
