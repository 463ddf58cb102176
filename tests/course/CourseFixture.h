// A small course world for the AI, effect and package tests: a headless engine over a
// temporary content folder whose frames last a quarter second, a game with the pools' and
// the course's classes registered, templates written by the test, a pool manager built
// from a few pools, the two run managers of the course, and a leader the AIs read.
#pragma once

#include "course/ai/AiManager.h"
#include "course/ai/CourseLeader.h"
#include "course/effect/EffectManager.h"
#include "course/package/PackageClasses.h"
#include "engine/EngineFixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "pools/PoolClasses.h"
#include "pools/PoolManager.h"
#include "pools/PrefabElement.h"
#include "pools/PrefabPoolParameter.h"
#include "pools/SpawnPool.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace coursetest {

inline constexpr double FrameSeconds = 0.25;

class CourseTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine(std::make_unique<enginetest::SteppingBackend>(FrameSeconds));
        engine::RegisterEngineComponents();
        engine::RegisterAnimComponents();
        Test().AttachContext({RegisterPoolClasses, RegisterPackageClasses});
        m_leader = &World().CreateGameObject("leader")->GetTransform();
        SetCourseLeaderTransform(m_leader);
    }

    void TearDown() override {
        m_ai.reset();
        m_effects.reset();
        EngineTest::TearDown();
    }

    // Writes "Prefab/<folder>/<id>" with that object tree.
    void WriteTemplate(const std::string& path, const std::string& tree) {
        WriteContent(path + ".json", tree);
    }

    // A pool whose copies go when they are done.
    static PrefabPoolParameter Pool(std::string id, ObjectType type, int count, std::string prefab,
                                    bool growable = false) {
        return TestWorld::PoolParameter(std::move(id), type, std::move(prefab), count, growable, true);
    }

    // A started pool manager in a scene with "PoolRoot", its pools built.
    PoolManager& Pools(std::vector<PrefabPoolParameter> parameters) {
        m_pools = &Test().StartPools(std::move(parameters));
        return *m_pools;
    }
    SpawnPool& Spawn(ObjectType type) { return *m_pools->GetSpawnPool(type); }

    // The AI table, started as the run starts it.
    AiManager& Ais() {
        if (!m_ai) {
            m_ai = std::make_unique<AiManager>();
            m_ai->Awake();
            m_ai->Init();
        }
        return *m_ai;
    }
    EffectManager& Effects() {
        if (!m_effects) {
            m_effects = std::make_unique<EffectManager>();
            m_effects->Awake();
            m_effects->Init();
        }
        return *m_effects;
    }

    // One run frame: the engine steps, then the course's managers tick.
    void RunFrame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            if (m_ai) {
                m_ai->Update();
            }
            if (m_effects) {
                m_effects->Update();
            }
        }
    }

    void PlaceLeader(float x) { m_leader->SetPosition({x, 0.0f, 0.0f}); }

    engine::Transform* m_leader = nullptr;
    PoolManager* m_pools = nullptr;
    std::unique_ptr<AiManager> m_ai;
    std::unique_ptr<EffectManager> m_effects;
};

} // namespace coursetest
