// The real game after start-up, for the run-state tests: the records loaded from a fresh
// store, the current run's records cleared, ten skill elements to ready the ability, and
// the manual wall clock the play-time accounting reads.
#pragma once

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "frame/config/GameGlobalConfig.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <utility>

class RunStateTest : public ::testing::Test {
public:
    static constexpr std::int64_t Millisecond = 10'000;
    static constexpr int NeedSkill = 10;

protected:
    explicit RunStateTest(GameHarness::Options options = {}) : m_game(std::move(options)) {}

    void SetUp() override {
        m_game.FinishStartUp();
        Records().ResetUnPersistedData();
        GameGlobalConfig::Instance()->GlobalCharacterConfig.BuffConfig.BuffReadyNeedSkillNumber = NeedSkill;
    }

    static RecordData& Records() { return *DataManager::Instance()->GetRecordData(); }
    static int Value(RecordDataType type) { return Records().GetIntValue(type); }
    static int Entry(RecordDataType type, int index) { return Records().GetIntArrayValue(type, index); }
    void Advance(std::int64_t milliseconds) { m_game.Clock().Advance(milliseconds * Millisecond); }

    GameHarness m_game;
};
