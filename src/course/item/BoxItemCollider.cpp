/*
 * Settles what happens when a touch on a box item is accepted. Take decides whether the touch
 * counts; the box's Type then leads to an egg being kept or gold being paid, each with its own
 * effect, and the box is hidden in both cases.
 */
#include "course/item/BoxItemCollider.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "engine/core/Transform.h"
#include "frame/CustomTimeManager.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"

namespace {

constexpr float EggEffectSeconds = 2.0f;
constexpr float GoldEffectSeconds = 5.0f;

void KeepEgg() {
    const DataManager& data = *DataManager::Instance();
    const CharacterData* characters = data.GetCharacterData();
    GameData* game = data.GetGameData();
    // A negative id means there is no egg to give, and missing character data is folded into the
    // same case. The game data is then left as it was.
    const int id = characters ? characters->GetNextEggCharacter() : -1;
    if (id < 0 || game == nullptr) {
        return;
    }
    // These three fields describe one waiting egg and are written together.
    game->HasUnhatchEgg = true;
    game->LastGetUnhatchEggTime = CustomTimeManager::GetCurTime();
    game->UnhatchCharacterId = id;
}

void PayGold(const glm::vec3& at) {
    // glm::quat takes w first, so this is the identity rotation.
    NotificationUtil::EffectAdd("goldBoxEffect", at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), GoldEffectSeconds,
                                nullptr);
    if (RecordData* records = DataManager::Instance()->GetRecordData()) {
        records->AddValue(RecordDataType::GlobalCoinNum, BoxItemCollider::GoldValue);
    }
}

} // namespace

void BoxItemCollider::OnTriggerEnter(engine::Collider* other) {
    if (!Take(other)) {
        return;
    }
    engine::Transform& box = *GetTransform();
    if (Type == BoxItemType::Egg) {
        EffectAtLeader("characterEatMeatEffect", EggEffectSeconds);
        KeepEgg();
    } else {
        PayGold(box.Position());
    }
    // Hidden last, after PayGold has been given the box's position for its effect.
    Util::TempHideObj(box);
}
