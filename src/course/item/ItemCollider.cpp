#include "course/item/ItemCollider.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/Transform.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "run/state/RunStateManager.h"

namespace {

constexpr float EffectSeconds = 5.0f;

} // namespace

void ItemCollider::OnTriggerEnter(engine::Collider* other) {
    if (static_cast<int>(Type) >= static_cast<int>(ItemType::ItemTypeCount)) {
        return;
    }
    RunStateManager& run = RunStateManager::Current();
    // A UFO touched outside play (after the run is over, during a change) stays unused, so
    // that the next item boxes can still show items.
    if (Type == ItemType::Ufo && run.Game->State != RunGameStateType::Play) {
        return;
    }
    if (!Take(other)) {
        return;
    }
    run.Item->UseItem(Type);
    switch (Type) {
    case ItemType::GoldBox:
        UseGoldBox();
        break;
    case ItemType::BigBox:
        UseBigBox();
        break;
    default:
        UseUfo();
        break;
    }
}

void ItemCollider::UseGoldBox() {
    Effect("goldBoxEffect");
    if (RecordData* records = DataManager::Instance()->GetRecordData()) {
        records->AddValue(RecordDataType::GlobalCoinNum, GoldBoxValue);
    }
    RunStateManager::Current().Item->FinishUseItem(ItemType::GoldBox);
    Util::TempHideObj(*GetTransform());
}

void ItemCollider::UseBigBox() {
    Effect("specialBoxEffect");
    RunItemState& items = *RunStateManager::Current().Item;
    items.HasUseBigBox = true;
    items.FinishUseItem(ItemType::BigBox);
    Util::TempHideObj(*GetTransform());
}

// The UFO stays where it is: it rides the theme change, which also ends its use.
void ItemCollider::UseUfo() {
    Effect("ufo_effect");
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
    RunStateManager::Current().Theme->UpdateTheme();
    NotificationUtil::NoArgsMessage(MessageType::StartChangeTheme);
}

void ItemCollider::Effect(const char* name) const {
    NotificationUtil::EffectAdd(name, GetTransform()->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                EffectSeconds, nullptr);
}
