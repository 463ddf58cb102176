// Our physics step beside Bullet's collision step on the same track (1,000 and 16,000
// colliders), each peer set up as an expert would: static objects asleep and only the
// movers' bounds updated; the sweep and prune with 32-bit handles, the track's own bounds
// and no ray-cast accelerator. Both worlds are stepped in turn inside one benchmark so that a
// noisy machine slows both alike; the counters give each step's time and their ratio.
#include "PhysicsTrack.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class OurTrack {
public:
    explicit OurTrack(const std::vector<benchtrack::Piece>& pieces)
        : m_data(std::filesystem::temp_directory_path() / "tagalong-physics-peer-bench"),
          m_engine(Settings(m_data)) {
        engine::World& world = m_engine.GetWorld();
        for (const benchtrack::Piece& piece : pieces) {
            engine::GameObject* object = world.CreateGameObject("Track");
            object->GetTransform().SetPosition(piece.Position);
            engine::Collider* collider = nullptr;
            switch (piece.Kind) {
            case benchtrack::PieceKind::Board:
                collider = object->AddComponent<engine::BoxCollider>();
                static_cast<engine::BoxCollider*>(collider)->SetSize(benchtrack::BoardSize);
                break;
            case benchtrack::PieceKind::Coin:
                collider = object->AddComponent<engine::SphereCollider>();
                break;
            case benchtrack::PieceKind::Capsule:
                collider = object->AddComponent<engine::CapsuleCollider>();
                break;
            case benchtrack::PieceKind::Gate:
                collider = object->AddComponent<engine::BoxCollider>();
                break;
            }
            collider->SetTrigger(piece.Trigger);
            if (piece.Mover) {
                object->AddComponent<engine::Rigidbody>()->SetKinematic(true);
                m_movers.push_back(&object->GetTransform());
            }
        }
        m_engine.Step();
    }
    ~OurTrack() { std::filesystem::remove_all(m_data); }

    void Step(float direction) {
        for (engine::Transform* mover : m_movers) {
            mover->Translate({0, 0, direction * benchtrack::MoverStride});
        }
        m_engine.GetPhysics().Step(1.0f / 60.0f);
    }

private:
    static engine::EngineSettings Settings(const std::filesystem::path& data) {
        engine::EngineSettings settings;
        settings.ContentRoot = TAGALONG_CONTENT_DIR;
        settings.DataPath = data;
        return settings;
    }

    std::filesystem::path m_data;
    engine::Engine m_engine;
    std::vector<engine::Transform*> m_movers;
};

enum class Broadphase { Dbvt, AxisSweep };

class BulletTrack {
public:
    BulletTrack(const std::vector<benchtrack::Piece>& pieces, Broadphase kind)
        : m_dispatcher(&m_configuration), m_broadphase(MakeBroadphase(pieces, kind)),
          m_world(&m_dispatcher, m_broadphase.get(), &m_configuration),
          m_board(btVector3(benchtrack::BoardSize.x, benchtrack::BoardSize.y, benchtrack::BoardSize.z) *
                  0.5f),
          m_gate(btVector3(0.5f, 0.5f, 0.5f)), m_coin(benchtrack::Radius),
          m_capsule(benchtrack::Radius, benchtrack::CapsuleHeight - 2.0f * benchtrack::Radius) {
        m_world.setForceUpdateAllAabbs(false);
        m_objects.reserve(pieces.size());
        for (const benchtrack::Piece& piece : pieces) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(ShapeOf(piece.Kind));
            btTransform place;
            place.setIdentity();
            place.setOrigin(btVector3(piece.Position.x, piece.Position.y, piece.Position.z));
            object->setWorldTransform(place);
            int flags = piece.Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
            if (piece.Mover) {
                object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
                object->setActivationState(DISABLE_DEACTIVATION);
                m_world.addCollisionObject(object.get(), btBroadphaseProxy::KinematicFilter,
                                           btBroadphaseProxy::AllFilter);
                m_movers.push_back(object.get());
            } else {
                object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
                m_world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                object->setActivationState(ISLAND_SLEEPING);
            }
            m_objects.push_back(std::move(object));
        }
        // The tree broad phase moves objects that stay put to its fixed set over its first
        // steps; then both of its trees are rebuilt top-down once, as after loading a level.
        for (int settle = 0; settle < 4; ++settle) {
            m_world.performDiscreteCollisionDetection();
        }
        if (kind == Broadphase::Dbvt) {
            static_cast<btDbvtBroadphase*>(m_broadphase.get())->optimize();
        }
    }
    ~BulletTrack() {
        for (const auto& object : m_objects) {
            m_world.removeCollisionObject(object.get());
        }
    }

    void Step(float direction) {
        for (btCollisionObject* mover : m_movers) {
            btTransform& place = mover->getWorldTransform();
            place.setOrigin(place.getOrigin() + btVector3(0, 0, direction * benchtrack::MoverStride));
        }
        m_world.performDiscreteCollisionDetection();
    }

private:
    static std::unique_ptr<btBroadphaseInterface> MakeBroadphase(const std::vector<benchtrack::Piece>& pieces,
                                                                 Broadphase kind) {
        if (kind == Broadphase::Dbvt) {
            return std::make_unique<btDbvtBroadphase>();
        }
        // The sweep and prune quantises to the world bounds: 32-bit handles and bounds that
        // hold the track and no more keep its cells fine on a long track, and the movers are
        // never cast against, so the ray-cast accelerator's second tree would only be upkeep.
        btVector3 low;
        btVector3 high;
        TrackBounds(pieces, low, high);
        return std::make_unique<bt32BitAxisSweep3>(low, high, static_cast<unsigned int>(pieces.size() + 8),
                                                   nullptr, true);
    }

    // The box every piece's shape stays inside, the movers' strides included.
    static void TrackBounds(const std::vector<benchtrack::Piece>& pieces, btVector3& low, btVector3& high) {
        // The largest half extent of any piece: a capsule's half height.
        const float reach = benchtrack::CapsuleHeight * 0.5f;
        low = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        high = -low;
        for (const benchtrack::Piece& piece : pieces) {
            const btVector3 at(piece.Position.x, piece.Position.y, piece.Position.z);
            const float stride = piece.Mover ? benchtrack::MoverStride : 0.0f;
            low.setMin(at - btVector3(reach, reach, reach + stride));
            high.setMax(at + btVector3(reach, reach, reach + stride));
        }
    }

    btCollisionShape* ShapeOf(benchtrack::PieceKind kind) {
        switch (kind) {
        case benchtrack::PieceKind::Board:
            return &m_board;
        case benchtrack::PieceKind::Coin:
            return &m_coin;
        case benchtrack::PieceKind::Capsule:
            return &m_capsule;
        case benchtrack::PieceKind::Gate:
            return &m_gate;
        }
        return &m_gate;
    }

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_broadphase;
    btCollisionWorld m_world;
    btBoxShape m_board;
    btBoxShape m_gate;
    btSphereShape m_coin;
    btCapsuleShape m_capsule;
    std::vector<std::unique_ptr<btCollisionObject>> m_objects;
    std::vector<btCollisionObject*> m_movers;
};

// Steps both worlds in turn; the benchmark's own time is ours, the counters give both
// steps in microseconds, their ratio (ours over Bullet's) and our cost per collider.
void OursBesideBullet(benchmark::State& state, Broadphase kind) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<benchtrack::Piece> pieces = benchtrack::Layout(count);
    OurTrack ours(pieces);
    BulletTrack peer(pieces, kind);
    double ourSeconds = 0.0;
    double peerSeconds = 0.0;
    float direction = 1.0f;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        ours.Step(direction);
        const Clock::time_point between = Clock::now();
        peer.Step(direction);
        const Clock::time_point end = Clock::now();
        direction = -direction;
        const double mine = std::chrono::duration<double>(between - start).count();
        ourSeconds += mine;
        peerSeconds += std::chrono::duration<double>(end - between).count();
        state.SetIterationTime(mine);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["OursUs"] = ourSeconds / steps * 1e6;
    state.counters["BulletUs"] = peerSeconds / steps * 1e6;
    state.counters["Ratio"] = peerSeconds > 0.0 ? ourSeconds / peerSeconds : 0.0;
    state.counters["OursNsPerCollider"] = ourSeconds / steps * 1e9 / count;
}

// Our step alone on the track, for the cost per collider as the track grows.
void PhysicsStepOnTheTrack(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    OurTrack ours(benchtrack::Layout(count));
    float direction = 1.0f;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        ours.Step(direction);
        direction = -direction;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["NsPerCollider"] = seconds / static_cast<double>(state.iterations()) * 1e9 / count;
}
BENCHMARK(PhysicsStepOnTheTrack)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

void PhysicsStepBesideBulletDbvt(benchmark::State& state) {
    OursBesideBullet(state, Broadphase::Dbvt);
}
void PhysicsStepBesideBulletAxisSweep3(benchmark::State& state) {
    OursBesideBullet(state, Broadphase::AxisSweep);
}
BENCHMARK(PhysicsStepBesideBulletDbvt)->Arg(1000)->Arg(16000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStepBesideBulletAxisSweep3)
    ->Arg(1000)
    ->Arg(16000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
