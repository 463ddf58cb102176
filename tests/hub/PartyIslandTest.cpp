// The party island on its own party object: the contestants on their lanes during the
// race and on the podium in their finishing order around it, their models made as the
// party record names them, and the party-due and race-finished effects over the party's
// stages.
#include "hub/PartyIsland.h"

#include "data/PartyData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "support/PartyWorld.h"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

// The animator sits on the model's first child, not on its root, so the model must have that child
// and an animator on it.
int StateOf(const engine::GameObject& model) {
    return model.GetTransform().GetChild(0)->GetGameObject()->GetComponent<engine::Animator>()->GetInteger(
        "state");
}

// The model stands at `place` as the party stands its contestants: small, turned to face
// the course, at the anchor itself.
void ExpectStandsAt(const engine::GameObject* model, const engine::Transform* place,
                    const std::string& name) {
    // A null model ends this helper here, before the reference below is taken; the calling test
    // itself goes on.
    ASSERT_NE(model, nullptr) << name;
    const engine::Transform& transform = model->GetTransform();
    EXPECT_EQ(model->Name(), name);
    EXPECT_EQ(transform.Parent(), place) << name;
    EXPECT_EQ(transform.LocalScale(), glm::vec3(0.18f)) << name;
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f)) << name;
    // A quaternion and its negative are the same turn, so the absolute dot product is compared
    // with 1 instead of the components with each other.
    const glm::quat turned = engine::Transform::FromEuler(glm::vec3(0.0f, -90.0f, -90.0f));
    EXPECT_NEAR(std::abs(glm::dot(transform.LocalRotation(), turned)), 1.0f, 1e-5f) << name;
}

// One world serves all the cases, so from the second case on the contestants must also leave the
// podium and return to their lanes.
TEST(PartyIsland, ContestantsRunOnTheirLanesAndStandOnThePodiumInFinishingOrder) {
    PartyWorld world;
    struct Case {
        int WinOrder;
        PartyState Stand;
        // The start orders at places 0, 1 and 2 of the podium.
        std::array<int, 3> Podium;
    };
    // The winner takes place 0 and the start orders then count down, wrapping from 0 to 2: a win
    // by 1 gives 1, 0, 2. Winner 0 comes twice, so that its podium is checked in both Result and
    // Preview.
    const Case cases[] = {
        {0, PartyState::Result, {0, 2, 1}},
        {1, PartyState::Preview, {1, 0, 2}},
        {2, PartyState::Result, {2, 1, 0}},
        {0, PartyState::Preview, {0, 2, 1}},
    };
    // Indexed by start order and the same for every case, so only the winner and the stage differ
    // between them.
    const std::array<int, 3> ids = PartyWorld::Contestants(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("won by " + std::to_string(c.WinOrder) + " in " +
                     std::to_string(static_cast<int>(c.Stand)));
        world.Draw(ids, c.WinOrder, false);
        world.SetState(PartyState::Run);
        world.Frame();
        // Lanes go by start order whoever wins; only the podium depends on the winner.
        for (int order = 0; order < 3; ++order) {
            const engine::GameObject* model = world.Island().Character(order).Model();
            ExpectStandsAt(model, world.Lane(order), PartyWorld::ModelName(ids[order]));
            EXPECT_EQ(StateOf(*model), 1) << "runs in the race";
        }
        world.SetState(c.Stand);
        world.Frame();
        for (int place = 0; place < 3; ++place) {
            // Models are looked up by start order but podium anchors by place: when 1 wins, place
            // 0 must hold the model of ids[1].
            const int order = c.Podium[place];
            const engine::GameObject* model = world.Island().Character(order).Model();
            ExpectStandsAt(model, world.Podium(place), PartyWorld::ModelName(ids[order]));
            EXPECT_EQ(StateOf(*model), 0) << "idles on the podium";
        }
    }
}

// Before the first party nobody stands anywhere; a new party's contestants stand in the
// frame their models are made, although the party stays on its result.
TEST(PartyIsland, ContestantsFollowThePartyRecordAndStandAsSoonAsTheyAreMade) {
    PartyWorld world;
    world.SetState(PartyState::Preview);
    world.Frame();
    for (int order = 0; order < 3; ++order) {
        // With no party drawn, -1 stands for no character.
        EXPECT_EQ(world.Island().Character(order).ShowCharacterId(), -1);
        EXPECT_EQ(world.Island().Character(order).Model(), nullptr) << "no party yet";
    }

    const std::array<int, 3> first = PartyWorld::Contestants(1);
    world.Draw(first, 1, false);
    world.SetState(PartyState::Result);
    world.Frame();
    // A handle, not a raw pointer, because it is tested again after the model is destroyed and
    // must then read as empty. Start order 1 won, so its model stands at podium place 0.
    const engine::Handle<engine::GameObject> firstWinner = world.Island().Character(1).Model();
    ExpectStandsAt(firstWinner.Get(), world.Podium(0), PartyWorld::ModelName(first[1]));

    // The state is left at Result, so the changed record alone must replace the models and place
    // the new ones, all within one frame.
    const std::array<int, 3> next = PartyWorld::Contestants(4);
    world.Draw(next, 2, false);
    world.Frame();
    EXPECT_FALSE(firstWinner) << "the last party's model is gone";
    const std::array<int, 3> podium = {2, 1, 0};
    for (int place = 0; place < 3; ++place) {
        ExpectStandsAt(world.Island().Character(podium[place]).Model(), world.Podium(place),
                       PartyWorld::ModelName(next[podium[place]]));
    }
}

// The effect depends on the stage before as well as the current one, so the steps form one
// sequence and cannot be reordered.
TEST(PartyIsland, TheRaceFinishedEffectComesOnOnlyAsTheRaceEndsInAScoreAndGoesOnlyWithTheParty) {
    PartyWorld world;
    world.Draw(PartyWorld::Contestants(1), 2, false);
    // Checked before any frame has run: the effect starts switched off.
    EXPECT_FALSE(world.RunEffect()->ActiveSelf());
    struct Step {
        PartyState State;
        bool Effect;
        // The race's "state": the winner's race while it runs and is scored, else none.
        int Race;
    };
    // Score after Guess leaves the effect off, and so does Run straight to Result; only Run
    // followed by Score lights it. It then lasts through Result, Preview and another Run until
    // Closed. The race's 2 is the winning start order drawn above.
    const Step steps[] = {
        {PartyState::Closed, false, -1}, {PartyState::Guess, false, -1}, {PartyState::Score, false, 2},
        {PartyState::Run, false, 2},     {PartyState::Score, true, 2},   {PartyState::Result, true, -1},
        {PartyState::Preview, true, -1}, {PartyState::Run, true, 2},     {PartyState::Closed, false, -1},
        {PartyState::Score, false, 2},   {PartyState::Run, false, 2},    {PartyState::Result, false, -1},
        {PartyState::Run, false, 2},     {PartyState::Score, true, 2},
    };
    int index = 0;
    for (const Step& step : steps) {
        world.SetState(step.State);
        world.Frame();
        EXPECT_EQ(world.RunEffect()->ActiveSelf(), step.Effect) << "step " << index;
        EXPECT_EQ(world.Island().IsRunEffectShown(), step.Effect) << "step " << index;
        EXPECT_EQ(world.Race().GetInteger("state"), step.Race) << "step " << index;
        ++index;
    }
}

// Being due and being closed are both needed, so the steps also try each one without the other.
TEST(PartyIsland, ThePartyDueEffectShowsOnlyWhileThePartyIsClosedAndDue) {
    PartyWorld world;
    const std::array<int, 3> ids = PartyWorld::Contestants(1);
    struct Step {
        PartyState State;
        bool Due;
        bool Effect;
    };
    const Step steps[] = {
        {PartyState::Closed, true, true}, {PartyState::Preview, true, false},
        {PartyState::Closed, true, true}, {PartyState::Result, true, false},
        {PartyState::Run, false, false},  {PartyState::Closed, false, false},
        {PartyState::Closed, true, true}, {PartyState::Closed, false, false},
    };
    int index = 0;
    for (const Step& step : steps) {
        if (step.Due) {
            // Clamped at zero, so that a negative time cannot turn the clock back when a due step
            // follows another.
            world.Test().Clock().Advance(std::max<std::int64_t>(PartyWorld::Party().GetPartyLastTime(), 0));
        } else if (PartyWorld::Party().CanRunParty()) {
            // Drawing a party is what ends the due state. When the step before has already ended
            // it, as at step 5, the record stays as it is.
            world.Draw(ids, 0, false);
        }
        // Confirms the step's premise first, so that a failure below points at the effect and not
        // at the clock or the record.
        ASSERT_EQ(PartyWorld::Party().CanRunParty(), step.Due) << "step " << index;
        world.SetState(step.State);
        world.Frame();
        EXPECT_EQ(world.DueEffect()->ActiveSelf(), step.Effect) << "step " << index;
        ++index;
    }
}

} // namespace
