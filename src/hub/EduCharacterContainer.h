// One character slot on a hub island: hidden until the player has found its character,
// then it shows the character's hub model and enters itself with the hub driver, which
// hangs the selection marker on the model's anchors. Made and ticked by NormalIsland.
#pragma once

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

struct CharacterElementData;
class Edu3DObjectTag;

class EduCharacterContainer {
public:
    // `container` is the slot: it carries an EduCharacterTag naming its character. A slot
    // without the tag, or naming a character the records do not list, is a content error.
    explicit EduCharacterContainer(engine::Transform& container);

    // Shows or hides the slot as its character is found or not.
    void Update();
    // Plays the model's selected animation while the slot is shown.
    void Select();

    engine::Transform* ContainerTransform = nullptr;
    engine::GameObject* ContainerObj = nullptr;
    // The slot's first child: the camera looks at it in the character view.
    engine::Transform* CameraTargetTransform = nullptr;
    int CharacterId = -1;
    const CharacterElementData* Data = nullptr;
    engine::GameObject* CharacterObject = nullptr;
    engine::Transform* CharacterTransform = nullptr;
    // The model's children "select_quan" and "select".
    engine::Transform* SelectCircle = nullptr;
    engine::Transform* SelectEffect = nullptr;

private:
    void ShowCharacter();

    bool m_showCharacter = false;
    engine::Animator* m_animator = nullptr;
    Edu3DObjectTag* m_3dObjectTag = nullptr;
};
