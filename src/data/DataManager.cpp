#include "data/DataManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"

namespace {
constexpr const char* BalancePath = "DataConfig/Data Balance Config";
}

void DataManager::FirstInitStart() {
    engine::Resources& resources = engine::Resources::Get();
    m_balance.Load(
        engine::FieldReader(resources.LoadJson(BalancePath), engine::Resources::DisplayName(BalancePath)));
}

bool DataManager::FirstInitData() {
    m_gameData = std::make_unique<GameData>();
    return true;
}
