// Which runners a hazard knocks out, on the real run scene: for every kind of hazard that a
// runner's body can meet, a small piece of it is put under the head and under the fourth of
// the queue, and exactly the runners that the protection in force leaves exposed fall, none
// of their neighbours; the course's own water hole, as the course sets it out, is put under
// them too. The god buff and global god mode save everyone, the big buff saves the big head
// from all but water holes, and water immunity saves from water holes and sharks alone.
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "frame/GlobalStringConst.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolManager.h"
#include "pools/PrefabElement.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "support/WaitingAnimal.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::size_t QueueSize = 5;
// The runners the hazards are put under, by place in the queue.
constexpr std::size_t Touched[] = {0, 3};
// Frames the hazard stays under its runners.
constexpr int ContactFrames = 3;
// Frames a buff is used for before it is left to end and asked for again.
constexpr int FreshBuffFrames = 60;

// Every tag a runner's body dies to, and the tag the protections are judged by; with a pool,
// a copy of the course's own template of the hazard instead of a small piece.
struct HazardKind {
    TagType Tag;
    TagType JudgedAs;
    const char* Pool = nullptr;
};
constexpr HazardKind Kinds[] = {
    {TagType::Crab, TagType::Crab},
    {TagType::Bull, TagType::Bull},
    {TagType::Meteor, TagType::Meteor},
    {TagType::Magma, TagType::Magma},
    {TagType::Mammoth, TagType::Mammoth},
    {TagType::Shark, TagType::Shark},
    {TagType::Chomper, TagType::Chomper},
    {TagType::WaterHole, TagType::WaterHole},
    {TagType::RockS, TagType::RockS},
    {TagType::RockM, TagType::RockM},
    {TagType::RockL, TagType::RockL},
    {TagType::RockX, TagType::RockX},
    {TagType::SkeletonsBody, TagType::SkeletonsBody},
    {TagType::SpecialItemBomb, TagType::Chomper},
    {TagType::WaterHole, TagType::WaterHole, "waterHole"},
};
// How high above the ground the water hole's trigger is centred, and how far from the middle of
// the runner at an end of the queue it is put, outwards.
constexpr float WaterHoleCentre = 0.3f;
constexpr float EndReach = 1.5f;

enum class Guard { None, GodBuff, BigBuff, WaterBuff, GlobalGod };

struct Protection {
    const char* Name;
    Guard Kind;
    friend void PrintTo(const Protection& p, std::ostream* os) { *os << p.Name; }
};

// Whether a runner at `place` in the queue survives a hazard judged as `tag`.
bool Survives(Guard guard, TagType tag, std::size_t place) {
    const bool water = tag == TagType::WaterHole;
    switch (guard) {
    case Guard::GodBuff:
    case Guard::GlobalGod:
        return true;
    case Guard::BigBuff:
        return place == 0 && !water;
    case Guard::WaterBuff:
        return water || tag == TagType::Shark;
    case Guard::None:
        return false;
    }
    return false;
}

struct Deaths {
    std::set<int> Ids;
    void Minus(CharacterQueueMinusEventArgs& e) {
        if (e.QueueMinusType == CharacterQueueMinusType::CharacterDead) {
            Ids.insert(e.CharacterElementId);
        }
    }
};

// The kinds are met in two runs per protection, so that each case stays short: the beasts
// and the water, then the rocks and what else knocks out.
struct KindShare {
    const char* Name;
    std::size_t First;
    std::size_t Count;
    friend void PrintTo(const KindShare& s, std::ostream* os) { *os << s.Name; }
};
constexpr KindShare Shares[] = {{"BeastsAndWater", 0, 8}, {"RocksAndTheRest", 8, std::size(Kinds) - 8}};

class HazardTable : public ::testing::TestWithParam<std::tuple<Protection, KindShare>> {
protected:
    HazardTable() : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene}) {}

    void SetUp() override {
        ASSERT_TRUE(StepToPlay(m_game.Engine()));
        // From here on the run logs nothing worse than information.
        engine::Log::Clear();
        GameGlobalConfig::Instance()->GlobalGode = true;
        NotificationCenter::GetInstance()->AddEventHandler(
            MessageType::CharacterQueueMinus,
            EventHandler::Of<MessageType::CharacterQueueMinus, &Deaths::Minus>(&m_deaths));
    }
    void TearDown() override {
        NotificationCenter::GetInstance()->RemoveEventHandler(
            MessageType::CharacterQueueMinus,
            EventHandler::Of<MessageType::CharacterQueueMinus, &Deaths::Minus>(&m_deaths));
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.Level >= engine::LogLevel::Warning) {
                ADD_FAILURE() << "logged: " << line.Text;
            }
        }
    }

    static CharacterManager& Queue() { return *MainManager::Instance()->Character; }
    static SpawnPool& Obstacles() { return *PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle); }
    static CharacterElement& Member(std::size_t place) {
        return *Queue().ElementCache().GetCharacterElement(Queue().QueueList().at(place));
    }

    // Animals wait just ahead of the leader until the queue is long enough; nothing on the
    // course knocks anyone out meanwhile.
    void Fill() {
        GameGlobalConfig::Instance()->GlobalGode = true;
        for (int i = 0; i < 900 && Queue().QueueList().size() < QueueSize; ++i) {
            if (i % 8 == 0) {
                const glm::vec3 ahead =
                    Queue().Controller.Transform->Position() + glm::vec3(7.0f, 0.0f, 0.0f);
                PlaceWaitingAnimal({ahead.x, 0.0f, ahead.z});
            }
            Step();
        }
        ASSERT_GE(Queue().QueueList().size(), QueueSize);
    }

    // Whether the protection of the case is in force on the whole queue.
    static bool Guarded(Guard guard) {
        const std::vector<int>& ids = Queue().QueueList();
        const auto all = [&](auto flag) {
            return std::all_of(ids.begin(), ids.end(), [&](int id) {
                return flag(Queue().ElementCache().GetCharacterElement(id)->State);
            });
        };
        switch (guard) {
        case Guard::GodBuff:
            return all([](const CharacterElementState& s) { return s.GodTime; });
        case Guard::BigBuff:
            return Member(0).State.BigTime && all([](const CharacterElementState& s) { return !s.GodTime; });
        case Guard::WaterBuff:
            return all([](const CharacterElementState& s) { return s.ImmuneWaterTime && !s.GodTime; });
        case Guard::None:
        case Guard::GlobalGod:
            return all([](const CharacterElementState& s) {
                return !s.GodTime && !s.BigTime && !s.ImmuneWaterTime;
            });
        }
        return false;
    }

    static std::optional<BuffType> BuffOf(Guard guard) {
        switch (guard) {
        case Guard::GodBuff:
            return BuffType::GlobalGodBuff;
        case Guard::BigBuff:
            return BuffType::BigBuff;
        case Guard::WaterBuff:
            return BuffType::ImmuneWaterBuff;
        default:
            return std::nullopt;
        }
    }

    // The protection in force, a buff renewed once it has been in force a while, so that it
    // cannot run out under a hazard.
    void Protect(Guard guard) {
        const std::optional<BuffType> buff = BuffOf(guard);
        if (buff && m_step - m_buffSince > FreshBuffFrames) {
            for (int i = 0; i < 1500 && Queue().Buff.BuffActivity(*buff); ++i) {
                Step();
            }
        }
        for (int i = 0; i < 1500 && !Guarded(guard); ++i) {
            if (buff && !Queue().Buff.BuffActivity(*buff)) {
                NotificationUtil::BuffAdd(*buff);
                m_buffSince = m_step;
            }
            Step();
        }
        ASSERT_TRUE(Guarded(guard));
    }
    void Step() {
        StepPlaying(m_game.Engine());
        ++m_step;
    }

    // A small piece of the hazard at the middle of the runner's body, kept there as it runs.
    engine::GameObject* PieceUnder(TagType tag) {
        engine::GameObject* piece = m_game.World().CreateGameObject("hazard");
        piece->SetTag(std::string(GlobalStringConst::GetString(tag)));
        auto* collider = piece->AddComponent<engine::SphereCollider>();
        collider->SetRadius(0.15f);
        collider->SetTrigger(true);
        return piece;
    }
    static const engine::BoxCollider& Body(const CharacterElement& member) {
        return *member.ContainerObject.BodyRigidBody->GetGameObject()->GetComponent<engine::BoxCollider>();
    }
    static glm::vec3 BodyCentre(const CharacterElement& member) { return Body(member).GetBounds().Center(); }
    // Where the course's water hole goes to reach over the runner `id` at an end of the queue
    // from outside: ahead of the head, behind the last.
    static glm::vec3 HoleAt(int id, bool head) {
        const glm::vec3 centre = BodyCentre(*Queue().ElementCache().GetCharacterElement(id));
        return {centre.x + (head ? EndReach : -EndReach), centre.y - WaterHoleCentre, centre.z};
    }

    GameHarness m_game;
    Deaths m_deaths;
    int m_step = 0;
    int m_buffSince = 0;
};

TEST_P(HazardTable, EachHazardKnocksOutExactlyTheExposedRunnersItTouches) {
    const Guard guard = std::get<Protection>(GetParam()).Kind;
    const KindShare share = std::get<KindShare>(GetParam());
    for (const HazardKind& kind : std::span(Kinds).subspan(share.First, share.Count)) {
        const std::string name(GlobalStringConst::GetString(kind.Tag));
        SCOPED_TRACE(name);
        Fill();
        Protect(guard);
        if (HasFatalFailure()) {
            return;
        }
        std::vector<int> queueBefore = Queue().QueueList();
        std::set<int> expected;
        std::vector<std::pair<engine::GameObject*, int>> pieces;
        std::vector<std::pair<PrefabElement*, int>> copies;
        // The course's hole is wider than the gap between two runners: it is put at the ends of
        // the queue, reaching over the head from the front and over the last from behind.
        const std::vector<std::size_t> touched =
            kind.Pool ? std::vector<std::size_t>{0, queueBefore.size() - 1}
                      : std::vector<std::size_t>(std::begin(Touched), std::end(Touched));
        for (const std::size_t place : touched) {
            if (kind.Pool) {
                copies.emplace_back(Obstacles().Load(kind.Pool, HoleAt(queueBefore[place], place == 0),
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f)),
                                    queueBefore[place]);
                ASSERT_NE(copies.back().first, nullptr);
            } else {
                pieces.emplace_back(PieceUnder(kind.Tag), queueBefore[place]);
            }
            if (!Survives(guard, kind.JudgedAs, place)) {
                expected.insert(queueBefore[place]);
            }
        }
        m_deaths.Ids.clear();
        GameGlobalConfig::Instance()->GlobalGode = guard == Guard::GlobalGod;
        for (int frame = 0; frame < ContactFrames; ++frame) {
            for (const auto& [piece, id] : pieces) {
                piece->GetTransform().SetPosition(
                    BodyCentre(*Queue().ElementCache().GetCharacterElement(id)));
            }
            for (const auto& [copy, id] : copies) {
                copy->CacheTransform->SetPosition(HoleAt(id, id == queueBefore.front()));
            }
            Step();
        }
        GameGlobalConfig::Instance()->GlobalGode = true;
        EXPECT_EQ(m_deaths.Ids, expected);
        for (const int id : queueBefore) {
            const bool queued = std::ranges::find(Queue().QueueList(), id) != Queue().QueueList().end();
            EXPECT_EQ(queued, !expected.contains(id)) << "element " << id;
        }
        for (const auto& [piece, id] : pieces) {
            m_game.World().Destroy(piece);
        }
        for (const auto& [copy, id] : copies) {
            Obstacles().Unload(copy);
        }
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Run, HazardTable,
                         ::testing::Combine(::testing::Values(Protection{"NoProtection", Guard::None},
                                                              Protection{"GodBuff", Guard::GodBuff},
                                                              Protection{"BigBuff", Guard::BigBuff},
                                                              Protection{"WaterImmunity", Guard::WaterBuff},
                                                              Protection{"GlobalGodMode", Guard::GlobalGod}),
                                            ::testing::ValuesIn(Shares)),
                         [](const auto& info) {
                             return std::string(std::get<Protection>(info.param).Name) + "_" +
                                    std::get<KindShare>(info.param).Name;
                         });

} // namespace
