/*
 * Tracks the running game through one file-level pointer and keeps its game-wide objects in slots,
 * with a separate owner list that decides the order of freeing. Contexts nest: each remembers the
 * one before it and restores it when destroyed, so they must go in reverse order of creation.
 */
#include "frame/context/GameContext.h"

#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
GameContext* g_current = nullptr;
} // namespace

GameContext::GameContext(engine::Engine& engine) : m_engine(engine), m_previous(g_current) {
    g_current = this;
}

GameContext::~GameContext() {
    // Popped one by one to guarantee newest first. The current pointer is reset only afterwards,
    // so destructors of stored objects can still call Current().
    while (!m_owned.empty()) {
        m_owned.pop_back();
    }
    g_current = m_previous;
}

GameContext& GameContext::AttachTo(engine::Engine& engine) {
    auto context = std::make_unique<GameContext>(engine);
    GameContext& attached = *context;
    engine.Attach(std::move(context));
    return attached;
}

GameContext& GameContext::Current() {
    if (!g_current) {
        throw std::logic_error("no game is running: attach a GameContext to the engine first");
    }
    return *g_current;
}

bool GameContext::HasCurrent() {
    return g_current != nullptr;
}

std::size_t GameContext::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

void GameContext::Place(std::size_t slot, std::unique_ptr<Slot> holder) {
    if (slot >= m_slots.size()) {
        m_slots.resize(slot + 1, nullptr);
    }
    // Emplace has already built the new object when the old one is freed here; the replacement
    // then counts as the newest owner.
    if (Slot* old = m_slots[slot]) {
        std::erase_if(m_owned, [old](const auto& owned) { return owned.get() == old; });
    }
    m_slots[slot] = holder.get();
    m_owned.push_back(std::move(holder));
}

void GameContext::CheckEndOfFrame() const {
    if (m_bus.PostDepth() != 0) {
        throw std::logic_error("a bus post is still under way at the end of the frame");
    }
    if (const std::size_t out = m_bus.CheckedOutPayloadCount(); out != 0) {
        throw std::logic_error(std::to_string(out) +
                               " message payload(s) taken from the pool were never posted or given back");
    }
    if (SceneSwitchUnderWay) {
        throw std::logic_error("a scene switch stopped half way through its sequence");
    }
}
