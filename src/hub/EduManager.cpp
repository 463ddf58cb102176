/*
 * Drives the hub scene from loading to the per-frame tick. Start resolves the scene objects,
 * builds the input, camera and logo managers and subscribes to the bus; StartLoadding then runs
 * the AsynLoading routine, which builds the islands over many frames. NeedUpdate stays false until
 * that routine ends, and only then does Update tick the parts. Character containers register
 * themselves in m_characterContainerDic as their models appear, and the position queries and the
 * selection marker find them there by character id.
 */
#include "hub/EduManager.h"

#include "data/BalanceConfig.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"

namespace {

constexpr glm::vec3 SelectCircleOffset(0.0f, 0.1f, 0.0f);

GameData& Game() {
    return *DataManager::Instance()->GetGameData();
}

} // namespace

// The hooks are kept in the game context and not in the driver: Start asks SplashFinished, and the
// end of AsynLoading calls FinishLoading.
void EduManager::SetLoadingHooks(LoadingHooks hooks) {
    GameContext::Current().Get<LoadingHooks>() = hooks;
}

EduManager::EduManager() {
    // StartLoadding starts the routine by this name, so the two strings must stay equal.
    RegisterRoutine("AsynLoading", [this] { return AsynLoading(); });
}

void EduManager::Load(const engine::FieldReader& fields) {
    Config.Load(fields.Child("Config"));
    m_selectEffectPath = fields.Get<std::string>("SelectEffect");
    m_selectCirclePath = fields.Get<std::string>("SelectCircle");
}

void EduManager::Start() {
    const engine::World& world = GetGameObject()->GetWorld();
    // Must precede the managers below: they are constructed from the config and use its transforms
    // at once.
    Config.Resolve(world);
    for (auto [object, path] :
         {std::pair{&SelectEffect, &m_selectEffectPath}, {&SelectCircle, &m_selectCirclePath}}) {
        const engine::Transform* found = FindScenePath(world, *path);
        if (!found) {
            throw engine::ContentError(Config.Source + ": the selection marker's '" + *path +
                                       "' is not an object of the hub scene");
        }
        *object = found->GetGameObject();
    }
    // The dictionary holds plain pointers to the islands' containers, so the two are emptied
    // together.
    m_islandList.clear();
    m_characterContainerDic.clear();
    m_input = std::make_unique<EduInputManager>(world);
    m_camera = std::make_unique<EduCameraManager>(Config.CameraConfig);
    m_logo = std::make_unique<EduLogoManager>(Config.LogoConfig);

    m_curShowSelect = false;
    // Taking over the current id means UpdateSelect sees no change at first: the marker appears
    // only once another character is selected.
    m_curSelectCharacter = Game().SelectCharacterId;
    SelectEffect->SetActive(false);
    SelectCircle->SetActive(false);
    NeedUpdate = false;
    IsFocus = true;

    using M = MessageType;
    using C = EduManager;
    // Subscribed after the managers exist, because the camera handlers use m_camera without a
    // check.
    AddEventHandler(M::EduGameStartLoading, EventHandler::Of<&C::StartLoadding>(this));
    AddEventHandler(M::EduCameraOffset, EventHandler::Of<M::EduCameraOffset, &C::UpdateCameraPosition>(this));
    AddEventHandler(M::EduCameraResetOri, EventHandler::Of<&C::ResetCameraOriPosition>(this));

    // The splash may have ended its animation before this scene was there to hear it.
    const LoadingHooks& hooks = GameContext::Current().Get<LoadingHooks>();
    const bool splashOver = hooks.SplashFinished && hooks.SplashFinished();
    // On the first entry loading waits for EduGameStartLoading, unless the splash is already over.
    // On later entries it starts right away.
    if (!GameContext::Current().Get<EduStateManager>().IsGameFirstIn || splashOver) {
        StartLoadding();
    }
}

void EduManager::StartLoadding() {
    engine::Log::Info("StartLoadding");
    // Both Start and the message can ask for loading; the flag lets only the first request
    // through, so the islands are built once.
    if (NeedUpdate || m_loadingStarted) {
        return;
    }
    m_loadingStarted = true;
    StartRoutine("AsynLoading");
}

void EduManager::UpdateCameraPosition(UpdateEduCameraOffsetEventArgs& e) {
    m_camera->UpdateCameraTargetPosition(e.NewOffset);
}

void EduManager::ResetCameraOriPosition() {
    m_camera->ResetOriPosition();
}

void EduManager::RegistCharacterTransform(EduCharacterContainer& container, int id) {
    // emplace keeps an existing entry, so when two slots name the same character the first one
    // registered stays.
    m_characterContainerDic.emplace(id, &container);
}

EduCharacterContainer* EduManager::FindContainer(int id) const {
    const auto it = m_characterContainerDic.find(id);
    return it == m_characterContainerDic.end() ? nullptr : it->second;
}

engine::Transform* EduManager::GetCharacterTransform(int id) const {
    const EduCharacterContainer* container = FindContainer(id);
    return container ? container->CharacterTransform : nullptr;
}

// Null has two causes: the character is not registered, because it is not found yet or has no
// model, or its slot has no child to look at.
engine::Transform* EduManager::GetCharacterCameraTargetTransform(int id) const {
    const EduCharacterContainer* container = FindContainer(id);
    return container ? container->CameraTargetTransform : nullptr;
}

glm::vec3 EduManager::GetScreenPosition(int index) const {
    return m_camera->GetScreenPosition(index);
}

glm::vec3 EduManager::GetStartThemeScreenPosition() const {
    const glm::vec3 position = m_camera->GetScreenPosition(Game().StartThemeOrCity());
    engine::Log::Info("GetStartThemeScreenPosition " + std::to_string(position.x) + " " +
                      std::to_string(position.y) + " " + std::to_string(position.z));
    return position;
}

// Empty while the start character is not registered. The point projected is that of the slot, not
// of the model in it.
std::optional<glm::vec3> EduManager::GetStartCharacterScreenPosition() const {
    const EduCharacterContainer* container = FindContainer(Game().StartCharacterId);
    if (!container) {
        return std::nullopt;
    }
    return m_camera->Camera()->WorldToScreenPoint(container->ContainerTransform->Position());
}

// One step per frame, each in the end phase of its frame: the tutorial check; each island
// followed by its slots; the party island and the first view; the end. The first wait
// puts the check in the end phase too, so that no frame runs two steps.
engine::Routine EduManager::AsynLoading() {
    co_await engine::WaitForEndOfFrame{};
    GameData& game = Game();
    // Read once, so that the building of the islands and the message at the end follow the same
    // answer even if the flag changes in between.
    const bool tutorialFinished = game.HasFinishTutorial;
    co_await engine::WaitForEndOfFrame{};
    if (tutorialFinished) {
        for (const IslandConfig& config : Config.IslandConfigList) {
            // The list holds pointers, so this reference stays valid across the waits and while
            // the list grows.
            NormalIsland& island = *m_islandList.emplace_back(std::make_unique<NormalIsland>(config));
            const int slots = island.GetCharacterCount();
            co_await engine::WaitForEndOfFrame{};
            // One slot per frame spreads the loading of models: an island with 3 slots takes 4
            // waits, one after the island and one after each slot.
            for (int slot = 0; slot < slots; ++slot) {
                island.InitCharacter(slot);
                co_await engine::WaitForEndOfFrame{};
            }
        }
        m_partyIsland = std::make_unique<PartyIsland>(*Config.PartyBaseObject);
        EduStateManager& hub = GameContext::Current().Get<EduStateManager>();
        if (!game.HasFinishEduSelectTuturial) {
            // The first hub visit is the hub's tutorial: it starts on the first character
            // and island (saved with the next save of the game's record).
            const BalanceConfig& balance = DataBalance::Instance()->Config;
            game.SelectCharacterId = balance.FirstFindCharacter;
            game.StartCharacterId = balance.FirstFindCharacter;
            game.SelectThemeId = static_cast<int>(balance.FirstStartThemeType);
            game.StartThemeId = static_cast<int>(balance.FirstStartThemeType);
            hub.State = EduState::TutorialLevel0;
        } else {
            hub.State = EduState::LevelPrepare;
        }
        co_await engine::WaitForEndOfFrame{};
    }
    // The hook may be unset. It is copied before the call, so a hook that replaces the stored ones
    // does not pull itself away while running.
    if (const auto finish = GameContext::Current().Get<LoadingHooks>().FinishLoading) {
        finish();
    }
    // Set before the message goes out, so that its handlers meet a hub that already counts as
    // loaded.
    NeedUpdate = true;
    NotificationUtil::NoArgsMessage(tutorialFinished ? MessageType::EduGamePlay
                                                     : MessageType::EduGameTutorial);
}

// The order matters. Islands go first, so a character found just now is registered before
// UpdateSelect looks for it. Input precedes the camera, so a view changed by a tap reaches the
// camera in the same frame; the logo, ticked before the input, follows one frame later.
void EduManager::Update() {
    if (!NeedUpdate || !IsFocus) {
        return;
    }
    for (const std::unique_ptr<NormalIsland>& island : m_islandList) {
        island->Update();
    }
    // Null when the hub was loaded with the game's tutorial unfinished, as AsynLoading then builds
    // no islands.
    if (m_partyIsland) {
        m_partyIsland->Update();
    }
    m_logo->Update();
    m_input->Update();
    m_camera->Update();
    UpdateSelect();
}

// The marker is moved in one frame and switched on in the next.
void EduManager::UpdateSelect() {
    const int id = Game().SelectCharacterId;
    // Finishes the move of the previous tick. If the id goes from 3 to 5 in one tick, the marker
    // is hidden and moved there and shown here in the next; should the id change again by then,
    // the code below hides it once more.
    if (m_curShowSelect) {
        m_curShowSelect = false;
        SelectEffect->SetActive(true);
        SelectCircle->SetActive(true);
    }
    if (id == m_curSelectCharacter) {
        return;
    }
    // Recorded before the lookup, so an id without a usable container leaves the marker off and is
    // not looked up again on every tick.
    m_curSelectCharacter = id;
    SelectEffect->SetActive(false);
    SelectCircle->SetActive(false);
    EduCharacterContainer* container = id >= 0 ? FindContainer(id) : nullptr;
    if (!container || !container->SelectEffect || !container->SelectCircle) {
        return;
    }
    container->Select();
    // The markers are single scene objects that move from model to model, so selecting a character
    // takes them away from the previous one.
    SelectEffect->GetTransform().SetParent(container->SelectEffect, false);
    SelectEffect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    SelectCircle->GetTransform().SetParent(container->SelectCircle, false);
    SelectCircle->GetTransform().SetLocalPosition(SelectCircleOffset);
    m_curShowSelect = true;
}
