/*
 * Turns the first touch into pans and taps, and taps into changes of the hub's view. Each frame
 * Update handles the back key, drops touches that lie over widgets and passes the rest on by
 * phase; m_startPosition, set when the touch begins, is what both the pan offset and the tap test
 * are measured from. A release close enough to it casts a ray, and HitHappen combines the tag it
 * finds with the current EduState to choose the next state and selection. Results leave through
 * the shared EduStateManager, the game data and notifications, which the rest of the hub reads.
 */
#include "hub/EduInputManager.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PartyData.h"
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/widgets/UiCamera.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "frame/types/TagType.h"
#include "hub/Edu3DObjectTag.h"

#include <glm/geometric.hpp>
#include <limits>

namespace {

// Lies outside the range IsIsland accepts, so the party island never passes as a theme and needs
// its own branch.
constexpr int PartyIslandId = 9;

bool IsIsland(int id) {
    return id >= 0 && id < static_cast<int>(ThemeType::ThemeCount);
}

// The tag of the object hit, or of the nearest object above it that carries one (a collider
// may sit on a part of a tagged object).
const Edu3DObjectTag* TagOf(const engine::GameObject& hit) {
    for (const engine::Transform* at = &hit.GetTransform(); at; at = at->Parent()) {
        if (const Edu3DObjectTag* tag = at->GetGameObject()->GetComponent<Edu3DObjectTag>()) {
            return tag;
        }
    }
    return nullptr;
}

} // namespace

// The main camera is looked up once, here. The handle can come back empty later, which is why
// OnSwipeEnd checks it before casting.
EduInputManager::EduInputManager(const engine::World& world)
    : m_world(world), m_camera(engine::Camera::Main(world)) {}

void EduInputManager::Update() {
    if (engine::Input::Get().GetBackKeyDown()) {
        NotificationUtil::NoArgsMessage(MessageType::OnClickAndroidBackButton);
    }
    if (HitUI()) {
        return;
    }
    MobileInput();
}

// With no touch, or no UI camera in the world, the answer is false and the input goes on to the
// hub.
bool EduInputManager::HitUI() const {
    const engine::Input& input = engine::Input::Get();
    if (input.TouchCount() == 0) {
        return false;
    }
    const engine::UiCamera* ui = engine::UiCamera::Main(m_world);
    return ui && ui->IsOverUi(input.GetTouch(0).Position);
}

void EduInputManager::MobileInput() {
    const engine::Input& input = engine::Input::Get();
    if (input.TouchCount() == 0) {
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    switch (touch.Phase) {
    case engine::TouchPhase::Began:
        OnSwipeStart();
        break;
    case engine::TouchPhase::Moved:
        OnSwipe(touch.Position);
        break;
    case engine::TouchPhase::Ended:
        OnSwipeEnd(touch.Position);
        break;
    // A resting finger needs no message: the offset is measured from the start of the swipe, so
    // the last one sent still holds.
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
        break;
    }
}

// The engine's pointer on a touch screen is the first touch.
void EduInputManager::OnSwipeStart() {
    const engine::Input& input = engine::Input::Get();
    m_startPosition = input.TouchCount() > 0 ? input.GetTouch(0).Position : input.MousePosition();
}

// Screen x moves the pivot along world x and screen y along world z, from where the swipe
// began. The hub's rig looks towards -z, so the hub follows the finger.
void EduInputManager::OnSwipe(const glm::vec2& position) {
    // The offset is the whole distance since the swipe began, not the step since the last frame,
    // so receivers must not add offsets up. A finger 33 pixels to the right of its start gives 33
    // / 3.3 = 10 units along x.
    const glm::vec2 moved = (position - m_startPosition) / PixelsPerUnit;
    NotificationUtil::EduCameraOffset({moved.x, 0.0f, moved.y});
}

void EduInputManager::OnSwipeEnd(const glm::vec2& position) {
    // The limit scales with the width: 960 pixels give 960 * 0.1 / 480 = 0.2 pixel. The comparison
    // is strict, so a release exactly at the limit counts as a swipe.
    if (glm::distance(m_startPosition, position) < TapDistance(engine::Screen::Width())) {
        if (const engine::Camera* camera = m_camera.Get()) {
            HitHappen(camera->ScreenPointToRay(position));
        }
    }
    // Sent after taps as well as swipes, so the point the pan reached becomes the rest point for
    // the next swipe.
    NotificationUtil::NoArgsMessage(MessageType::EduCameraResetOri);
}

void EduInputManager::HitHappen(const engine::Ray& ray) {
    engine::RaycastHit hit;
    if (!engine::Physics::Get().Raycast(ray.Origin, ray.Direction, std::numeric_limits<float>::infinity(),
                                        engine::Physics::AllLayers, hit)) {
        return;
    }
    EduStateManager& hub = GameContext::Current().Get<EduStateManager>();
    // The view is copied before anything below writes hub.State, so the whole tap is judged by the
    // view it was made in.
    const EduState state = hub.State;
    const bool canStepBack =
        state == EduState::Level1 || state == EduState::Level2 || state == EduState::VendingMachine;
    // Tested before the tag lookup, so in these three views landform steps back even if it, or a
    // parent, carries a tag. In other views it is handled like any other collider.
    if (canStepBack && Util::TagCompare(*hit.Collider, TagType::Landform)) {
        NotificationUtil::PlayButtonClickSound();
        NotificationUtil::NoArgsMessage(MessageType::EduGameLevelMinus);
        return;
    }
    const Edu3DObjectTag* tag = TagOf(*hit.Collider->GetGameObject());
    if (!tag) {
        return;
    }
    // The click answers every tagged object, before the view decides whether the tap changes
    // anything.
    NotificationUtil::PlayButtonClickSound();

    const DataManager& data = *DataManager::Instance();
    GameData& game = *data.GetGameData();
    // The meaning of the id depends on the tag's type: a character's id for Character, an island's
    // number for the others. themeOf is therefore valid for characters only.
    const int id = tag->Id;
    const auto themeOf = [&] { return static_cast<int>(data.GetCharacterData()->GetCharacterTheme(id)); };
    // IsIsland comes first so that an id outside the themes is never cast to ThemeType.
    const auto unlocked = [&] {
        return IsIsland(id) && data.GetThemeData()->CheckUnlockCondition(static_cast<ThemeType>(id), true);
    };
    // The state is written before the notification, so a handler that reads it finds the new view.
    // viewCharacter keeps the same order.
    const auto viewIsland = [&](int island) {
        hub.State = EduState::Level1;
        NotificationUtil::Edu3DSelectTheme(island);
    };
    const auto viewCharacter = [&] {
        hub.State = EduState::Level2;
        NotificationUtil::Edu3DSelectCharacter(id);
    };
    // An island tapped in the whole hub or an island's view: the island, or the party.
    const auto tapIsland = [&] {
        if (IsIsland(id)) {
            viewIsland(id);
        } else if (id == PartyIslandId) {
            hub.State = EduState::Party;
            // A party that can run opens on its preview, otherwise on its result; the result is
            // also what makes EduLogoManager hide the logo.
            hub.PartyState = data.GetPartyData()->CanRunParty() ? PartyState::Preview : PartyState::Result;
        }
    };
    const auto tapMachine = [&] {
        if (unlocked()) {
            hub.State = EduState::VendingMachine;
            NotificationUtil::Edu3DSelectTheme(id);
        }
    };

    switch (state) {
    case EduState::Level0:
        switch (tag->Type) {
        // From the whole hub a character leads only to its island; it takes a second tap, in the
        // island's view, to reach the character.
        case Edu3DObjectType::Character:
            viewIsland(themeOf());
            break;
        case Edu3DObjectType::CollectCoin:
        case Edu3DObjectType::VendingMachine:
            viewIsland(id);
            break;
        case Edu3DObjectType::Island:
            tapIsland();
            break;
        }
        break;
    case EduState::Level1:
    case EduState::Level2:
        switch (tag->Type) {
        case Edu3DObjectType::Character:
            viewCharacter();
            break;
        case Edu3DObjectType::CollectCoin:
            NotificationUtil::Edu3DSelectThemeCollectCoin(id);
            break;
        case Edu3DObjectType::Island:
            // The party island can be entered from an island's view but not from a character's:
            // there id 9 fails IsIsland and the tap changes nothing.
            if (state == EduState::Level1) {
                tapIsland();
            } else if (IsIsland(id)) {
                viewIsland(id);
            }
            break;
        case Edu3DObjectType::VendingMachine:
            tapMachine();
            break;
        }
        break;
    case EduState::VendingMachine:
        // Here the selection goes straight into the game data without a notification.
        // EduManager::UpdateSelect compares SelectCharacterId every tick and moves the marker from
        // that.
        if (tag->Type == Edu3DObjectType::Character) {
            hub.State = EduState::Level2;
            game.SelectCharacterId = id;
        } else if (tag->Type == Edu3DObjectType::Island && IsIsland(id)) {
            hub.State = EduState::Level1;
            game.SelectThemeId = id;
        }
        break;
    case EduState::TutorialLevel0: {
        int pick = 0;
        // A character stands for the island it lives on, so tapping either one yields the same
        // kind of pick. The selection is announced only when the pick equals the start island.
        if (tag->Type == Edu3DObjectType::Character) {
            hub.State = EduState::TutorialLevel1;
            pick = themeOf();
        } else if (tag->Type != Edu3DObjectType::Island || IsIsland(id)) {
            hub.State = EduState::TutorialLevel1;
            pick = id;
        }
        if (pick == game.StartThemeOrCity()) {
            NotificationUtil::Edu3DSelectTheme(pick);
        }
        break;
    }
    case EduState::TutorialLevel1:
        // Whichever character or island is tapped, the tutorial goes on with the start character,
        // not with the tapped one. Coin piles and machines are ignored.
        if (tag->Type == Edu3DObjectType::Character ||
            (tag->Type == Edu3DObjectType::Island && IsIsland(id))) {
            hub.State = EduState::TutorialLevel2;
            game.SelectCharacterId = game.StartCharacterId;
            NotificationUtil::Edu3DSelectCharacter(game.StartCharacterId);
        }
        break;
    // These views take no taps. Naming them instead of using a default lets a compiler warn when a
    // new state is not handled.
    case EduState::LevelPrepare:
    case EduState::Party:
    case EduState::RunStart:
    case EduState::TutorialLevel2:
        break;
    }
}
