// The path cache: the fresh ring, where the slots stand on a recorded path (between two
// samples, on an exact boundary, past the end of the ring, on a ring recorded standing
// still, a slot pulled nearer than the one ahead on a wrapped ring), the spacing of an empty queue with the
// rig's offsets and heights, cutting the head back to slot 1, members spaced by their lengths, the slot index
// guard and the allocation-free frame path.
#include "run/leader/CharacterStateCache.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/assets/ContentError.h"
#include "engine/time/Time.h"
#include "frame/CustomTimeManager.h"
#include "run/leader/LeaderRig.h"
#include "support/Allocations.h"
#include "support/BareGame.h"
#include "support/GameHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using leadertest::BuildLeader;
using leadertest::RigSlot;

// Each recorded sample turns a little more, so a slot's rotation tells which sample it took.
glm::quat Yaw(float degrees) {
    return engine::Transform::FromEuler(glm::vec3(0.0f, degrees, 0.0f));
}

class CharacterStateCacheTest : public ::testing::Test {
protected:
    void Make(int samples, int slots, float offset) {
        m_leader = &BuildLeader(m_game.Engine().GetWorld(), slots);
        m_cache = std::make_unique<CharacterStateCache>(*m_leader, samples, slots, offset, 1.0f);
        m_cache->UpdateCharacterOffset({});
    }

    // A straight run along +x: sample k at x = k with yaw k, for k = 1 .. count.
    void RunStraight(int count) {
        for (int k = 1; k <= count; ++k) {
            m_cache->AddNewCache(glm::vec3(static_cast<float>(k), 0.0f, 0.0f), Yaw(static_cast<float>(k)));
        }
    }

    void ExpectSlot(int slot, float x, float yawDegrees) const {
        EXPECT_NEAR(m_cache->GetGameCharacterPositionAt(slot).x, x, 1e-4f) << "slot " << slot;
        const float dot = glm::dot(m_cache->GetGameCharacterRotationAt(slot), Yaw(yawDegrees));
        EXPECT_NEAR(std::abs(dot), 1.0f, 1e-5f)
            << "slot " << slot << " should face the sample of yaw " << yawDegrees;
    }

    BareGame m_game;
    engine::Transform* m_leader = nullptr;
    std::unique_ptr<CharacterStateCache> m_cache;
};

TEST_F(CharacterStateCacheTest, AFreshRingTrailsBackFromTheOriginAtTheRunSpeed) {
    m_game.Engine().GetTime().BeginFrame(0.02);
    Make(10, 3, 2.0f);
    m_cache->Reset();
    EXPECT_EQ(m_cache->GetHeadPosition(), glm::vec3(0.0f));
    ExpectSlot(1, -2.0f, 0.0f);
    ExpectSlot(2, -4.0f, 0.0f);
}

TEST_F(CharacterStateCacheTest, ASlotBetweenTwoSamplesIsInterpolatedAndTakesTheNewerRotation) {
    Make(8, 3, 1.5f);
    RunStraight(8);
    ExpectSlot(0, 8.0f, 8.0f);
    ExpectSlot(1, 6.5f, 7.0f);
}

TEST_F(CharacterStateCacheTest, ASlotOnAnExactBoundaryTakesTheOlderSample) {
    Make(8, 3, 1.5f);
    RunStraight(8);
    ExpectSlot(2, 5.0f, 5.0f);
}

TEST_F(CharacterStateCacheTest, ASlotFartherBackThanTheRingStandsOnTheNewestSample) {
    Make(4, 4, 2.5f);
    RunStraight(4);
    ExpectSlot(1, 1.5f, 2.0f);
    for (int slot = 2; slot < 4; ++slot) {
        ExpectSlot(slot, 4.0f, 4.0f);
    }
}

TEST_F(CharacterStateCacheTest, ARingFilledWithTimeStoppedStacksEverySlotOnTheLeaderUntilItRunsOn) {
    CustomTimeManager::SetFpsRate(0.0f);
    m_game.Engine().GetTime().BeginFrame(0.02);
    Make(6, 3, 2.0f);
    m_cache->Reset();
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(m_cache->GetGameCharacterPositionAt(slot), glm::vec3(0.0f)) << "slot " << slot;
    }
    m_cache->AddNewCache(glm::vec3(5.0f, 0.0f, 0.0f), Yaw(0.0f));
    ExpectSlot(1, 3.0f, 0.0f);
    ExpectSlot(2, 1.0f, 0.0f);
}

TEST_F(CharacterStateCacheTest, AnEmptyQueueSpacesSlotsByTheOffsetPlusTheRigAndLiftsThemByTheRig) {
    Make(16, 4, 1.25f);
    for (int slot = 0; slot < 4; ++slot) {
        const float i = static_cast<float>(slot);
        RigSlot(*m_leader, leadertest::RunRig, slot).SetLocalPosition(glm::vec3(-0.25f * i, 0.1f * i, 0.0f));
        RigSlot(*m_leader, leadertest::SizeRig, slot).SetLocalPosition(glm::vec3(0.0f, 0.2f * i, 0.0f));
        RigSlot(*m_leader, leadertest::CloneRig, slot)
            .SetLocalPosition(glm::vec3(0.0f, slot == 0 ? 1.0f : 7.0f, 0.0f));
    }
    m_cache->UpdateCharacterOffset({});
    RunStraight(16);
    for (int slot = 0; slot < 4; ++slot) {
        const float i = static_cast<float>(slot);
        const glm::vec3 position = m_cache->GetGameCharacterPositionAt(slot);
        EXPECT_NEAR(position.x, 16.0f - 1.5f * i, 1e-4f) << "slot " << slot;
        EXPECT_NEAR(position.y, 0.3f * i + 1.0f, 1e-5f)
            << "the clone rig lifts every slot by its first child";
    }
}

TEST_F(CharacterStateCacheTest, ASlotTheRigPullsNearerThanTheOneAheadStandsOnItsOwnSpotOfAWrappedRing) {
    Make(8, 4, 1.25f);
    RigSlot(*m_leader, leadertest::RunRig, 2).SetLocalPosition(glm::vec3(2.0f, 0.0f, 0.0f));
    m_cache->UpdateCharacterOffset({});
    RunStraight(20);
    ExpectSlot(1, 18.75f, 19.0f);
    ExpectSlot(2, 19.5f, 20.0f);
    ExpectSlot(3, 16.25f, 17.0f);
}

TEST_F(CharacterStateCacheTest, CuttingTheHeadPutsTheNewHeadOnSlotOnesSpotAndTheNextSampleContinuesFromIt) {
    Make(8, 3, 1.5f);
    RunStraight(8);
    m_cache->RemoveHeadCache();
    ExpectSlot(0, 6.5f, 7.0f);
    ExpectSlot(1, 5.0f, 5.0f);
    m_cache->AddNewCache(glm::vec3(7.5f, 0.0f, 0.0f), Yaw(9.0f));
    ExpectSlot(0, 7.5f, 9.0f);
    ExpectSlot(1, 6.0f, 6.0f);
    ExpectSlot(2, 4.5f, 5.0f);
}

TEST_F(CharacterStateCacheTest, ASlotOutsideTheQueueSlotsIsACheckedFailure) {
    Make(8, 3, 1.5f);
    EXPECT_THROW(m_cache->GetGameCharacterPositionAt(3), std::out_of_range);
    EXPECT_THROW(m_cache->GetGameCharacterRotationAt(-1), std::out_of_range);
    EXPECT_THROW(m_cache->GetGameCharacterScaleAt(3), std::out_of_range);
}

TEST_F(CharacterStateCacheTest, ARigWithFewerChildrenThanSlotsIsAContentError) {
    engine::Transform& leader = BuildLeader(m_game.Engine().GetWorld(), 2);
    EXPECT_THROW(CharacterStateCache(leader, 8, 3, 1.0f, 1.0f), engine::ContentError);
}

TEST_F(CharacterStateCacheTest, SamplingSpacingAndPlacementAllocateNothing) {
    Make(32, 14, 1.5f);
    const std::vector<int> empty;
    const long allocations = AllocationsDuring([&] {
        for (int frame = 1; frame <= 40; ++frame) {
            m_cache->UpdateCharacterOffset(empty);
            m_cache->AddNewCache(glm::vec3(static_cast<float>(frame), 0.0f, 0.0f), Yaw(0.0f));
        }
        m_cache->RemoveHeadCache();
    });
    EXPECT_EQ(allocations, 0);
}

// Members stand apart by the tail of the one in front and the head of the one behind, in
// their type records' lengths times the rig scale and the base scale; a queue longer than
// the slots places only the slots.
TEST(CharacterStateCacheMembers, AreSpacedByTheirTypeLengthsAndALongQueueFillsOnlyTheSlots) {
    GameHarness game;
    game.FinishStartUp();
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    std::vector<int> ids;
    for (int id = 0; ids.size() < 6 && id < 1000; ++id) {
        if (characters.IsCharacterListed(id)) {
            ids.push_back(id);
        }
    }
    ASSERT_EQ(ids.size(), 6u);
    engine::Transform& leader = BuildLeader(game.World(), 3);
    CharacterStateCache cache(leader, 32, 3, 1.0f, 2.0f);
    cache.UpdateCharacterOffset(ids);
    for (int k = 1; k <= 32; ++k) {
        cache.AddNewCache(glm::vec3(static_cast<float>(k), 0.0f, 0.0f), Yaw(0.0f));
    }
    const auto gap = [&](int front, int back) {
        return 1.0f +
               2.0f *
                   (characters.GetCharacterTypeElementData(ids[static_cast<std::size_t>(front)]).TailLength +
                    characters.GetCharacterTypeElementData(ids[static_cast<std::size_t>(back)]).HeadLength);
    };
    EXPECT_NEAR(cache.GetGameCharacterPositionAt(1).x, 32.0f - gap(0, 1), 1e-4f);
    EXPECT_NEAR(cache.GetGameCharacterPositionAt(2).x, 32.0f - gap(0, 1) - gap(1, 2), 1e-4f);
}

} // namespace
